// Helpers with which the screen design lays out panels and controls by name.
#pragma once

#include "design/Artwork.h"
#include "platform/stage/Clip.h"
#include "platform/stage/DropDown.h"
#include "platform/stage/Registry.h"
#include "platform/stage/TextInput.h"
#include "platform/stage/TextLabel.h"

#include <utility>

class QGraphicsScene;

namespace zyv::design {

// The look that start-up applies to every drop-down and text input.
DropDownStyle dropDownStyle(int pixelSize);
TextInputStyle textInputStyle(int pixelSize);

struct TextStyle
{
    int pixelSize = 22;
    bool bold = false;
    QColor color;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

class StageBuilder
{
public:
    // Without a scene the top-level items are kept in the order made, for a
    // scene to take later (see BuiltStage).
    StageBuilder(QGraphicsScene *scene, Registry &registry);

    // A panel or free element at the top level of the stage, registered by name.
    Clip *topLevel(const QString &name, QPointF pos, QSizeF size, int z,
                   Clip::Painter painter = {});
    // A full-stage screen with its header band. Opaque screens cover the plan and
    // take every touch; the others leave the plan visible and touchable.
    Clip *screen(const QString &name, const QString &title, const QString &instruction, bool opaque,
                 bool hasReturn = true);
    // A window: a scrim over the whole stage with a centred card.
    Clip *window(const QString &name, QSizeF cardSize, int z, Clip **card);

    Clip *child(QGraphicsItem *parent, const QString &name, const QRectF &rect,
                Clip::Painter painter = {});
    Clip *button(QGraphicsItem *parent, const QString &name, const QRectF &rect,
                 art::ButtonKind kind, const QString &caption, art::Icon icon = {});
    Clip *card(QGraphicsItem *parent, const QString &name, const QRectF &rect, const QString &title,
               const QString &subtitle, art::Icon icon);
    Clip *returnButton(QGraphicsItem *parent, const QString &name = QStringLiteral("returnBtn"));
    TextLabel *text(QGraphicsItem *parent, const QString &name, const QRectF &rect,
                    const QString &text, const TextStyle &style);
    TextInput *input(QGraphicsItem *parent, const QString &name, const QRectF &rect,
                     const QString &placeholder = {});
    DropDown *dropDown(QGraphicsItem *parent, const QString &name, const QRectF &rect);

    // Inputs made from now on make their line edits when first needed.
    void setLineEditsWhenNeeded(bool on) { m_lineEditsWhenNeeded = on; }

    // Puts an item made apart at the top level of the stage, registered by name.
    void addTopLevel(QGraphicsObject *item);
    Registry &registry() const { return m_registry; }
    // The top-level items made without a scene, in the order made.
    QList<QGraphicsItem *> takeTopLevels() { return std::exchange(m_topLevels, {}); }

    // How the folders whose images can be opened are named, for the wording.
    void setImageFolders(const QStringList &labels) { m_imageFolders = labels; }
    const QStringList &imageFolders() const { return m_imageFolders; }

private:
    QGraphicsScene *m_scene;
    Registry &m_registry;
    QList<QGraphicsItem *> m_topLevels;
    QStringList m_imageFolders{QStringLiteral("Download")};
    bool m_lineEditsWhenNeeded = false;
};

} // namespace zyv::design
