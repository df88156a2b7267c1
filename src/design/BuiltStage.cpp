/*
 * Makes the stage in two stages: buildStageApart builds the screen panels with no scene, and
 * finishIn puts them into a scene and builds the windows and free elements there. In between,
 * moveToThread can pass the objects to the thread that will finish them. Until a scene takes the
 * items, the BuiltStage owns them.
 */
#include "design/BuiltStage.h"

#include "design/Screens.h"
#include "design/StageBuilder.h"

#include <QCursor>
#include <QGraphicsEffect>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QThread>

#include <utility>

namespace zyv::design {

namespace {

// Goes down through childItems because a plain item has no thread of its own but may still carry
// an effect or have objects below it.
void moveItemToThread(QGraphicsItem *item, QThread *thread)
{
    // The objects among the items, and effects, which are objects of their own.
    if (QGraphicsObject *object = item->toGraphicsObject())
        object->moveToThread(thread);
    if (QGraphicsEffect *effect = item->graphicsEffect())
        effect->moveToThread(thread);
    for (QGraphicsItem *child : item->childItems())
        moveItemToThread(child, thread);
}

} // namespace

BuiltStage::~BuiltStage()
{
    // Deleting a top-level item deletes its children too; after finishIn or a move the list is
    // empty and nothing happens.
    qDeleteAll(m_topLevels);
}

BuiltStage::BuiltStage(BuiltStage &&other) noexcept
    : m_imageFolders(std::move(other.m_imageFolders)), m_registry(std::move(other.m_registry)),
      m_topLevels(std::exchange(other.m_topLevels, {}))
{
}

BuiltStage &BuiltStage::operator=(BuiltStage &&other) noexcept
{
    // Without this test a self-move would delete the items and then keep pointers to them.
    if (this != &other) {
        qDeleteAll(m_topLevels);
        m_imageFolders = std::move(other.m_imageFolders);
        m_registry = std::move(other.m_registry);
        m_topLevels = std::exchange(other.m_topLevels, {});
    }
    return *this;
}

void BuiltStage::moveToThread(QThread *thread)
{
    for (QGraphicsItem *item : std::as_const(m_topLevels))
        moveItemToThread(item, thread);
}

void BuiltStage::finishIn(QGraphicsScene &scene, Registry &registry)
{
    // Top-level items stack in the order the scene takes them, as when built in it.
    for (QGraphicsItem *item : std::exchange(m_topLevels, {}))
        scene.addItem(item);
    // Replaces whatever the caller's registry held, so it must come before the builder adds the
    // remaining names to it.
    registry = std::move(m_registry);
    StageBuilder builder(&scene, registry);
    builder.setImageFolders(m_imageFolders);
    builder.setLineEditsWhenNeeded(true);
    buildWindowsAndFreeElements(builder);
}

void readyForBuildApart()
{
    const QCursor made(Qt::ArrowCursor);
}

BuiltStage buildStageApart(const QStringList &imageFolders)
{
    BuiltStage built;
    built.m_imageFolders = imageFolders;
    StageBuilder builder(nullptr, built.m_registry);
    builder.setImageFolders(imageFolders);
    builder.setLineEditsWhenNeeded(true);
    buildScreenPanels(builder);
    built.m_topLevels = builder.takeTopLevels();
    return built;
}

} // namespace zyv::design
