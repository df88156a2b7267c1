// The stage's screens built apart from any scene, so that they can be built
// on a thread of its own while the first frame goes out: their top-level items
// in the order they were made, and their names. A scene takes them as they
// are, and the windows and free elements, which need the window texts laid
// out, are built in it after them: the stacking, names and state are those of
// a stage built whole in the scene.
#pragma once

#include "platform/stage/Registry.h"

#include <QList>
#include <QStringList>

class QGraphicsItem;
class QGraphicsScene;
class QThread;

namespace zyv::design {

class BuiltStage
{
public:
    BuiltStage() = default;
    // What no scene took is deleted (on the thread its objects belong to).
    ~BuiltStage();
    BuiltStage(BuiltStage &&other) noexcept;
    BuiltStage &operator=(BuiltStage &&other) noexcept;
    BuiltStage(const BuiltStage &) = delete;
    BuiltStage &operator=(const BuiltStage &) = delete;

    // Gives every object of the stage to thread; on the thread that built it.
    void moveToThread(QThread *thread);
    // Adds the items to scene in the order made, hands over their names, and
    // builds the rest of the stage there; on the thread the objects belong to.
    void finishIn(QGraphicsScene &scene, Registry &registry);

    bool isEmpty() const { return m_topLevels.isEmpty(); }

private:
    friend BuiltStage buildStageApart(const QStringList &imageFolders);
    QStringList m_imageFolders;
    Registry m_registry;
    QList<QGraphicsItem *> m_topLevels;
};

// Makes, on the user-interface thread and before any build apart starts,
// what such a build touches of Qt's shared state that is made at its first
// use without a lock (the cursors' table, which the view's making also
// reaches).
void readyForBuildApart();

// The screens as buildStage makes them, with the text inputs making their
// line edits when first needed (no widget is made: any thread may build
// them). imageFolders names the folders whose images can be opened. Nothing
// in the screens' build lays text out: it runs while the fonts are loaded,
// and a layout would load the font engines on its thread first.
BuiltStage buildStageApart(const QStringList &imageFolders);

} // namespace zyv::design
