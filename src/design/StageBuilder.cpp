/*
 * Builds the graphics items of the stage from a name, a geometry and a style taken from the theme.
 * Top-level items pass through addTopLevel, which hands them to the scene or keeps them in a list
 * until takeTopLevels, and registers them either way. Everything below them is made with a parent
 * item, positioned in that parent's coordinates and owned by it. Screens and windows are composed
 * from the same small helpers, so a screen's return button is an ordinary button, which is an
 * ordinary child clip.
 */
#include "design/StageBuilder.h"

#include "design/Layout.h"
#include "design/Theme.h"
#include "design/ZOrder.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/StageView.h"

#include <QGraphicsScene>

namespace zyv::design {

// Only the pixel size varies between drop-downs; the colours and family come from the theme, so a
// palette change reaches them through here.
DropDownStyle dropDownStyle(int pixelSize)
{
    DropDownStyle s;
    s.pixelSize = pixelSize;
    s.family = theme::kFontFamily;
    s.text = theme::ink;
    s.disabledText = theme::disabled;
    s.field = theme::surface;
    s.disabledField = theme::disabledField;
    s.border = theme::lineStrong;
    s.arrow = theme::navy;
    s.listBackground = theme::surface;
    s.rowSelected = theme::skyLight;
    // The same lighter(170) stands in theme::colourPairs() as the pressed row's background. Change
    // both together, or the contrast listed there no longer describes this row.
    s.rowPressed = theme::sky.lighter(170);
    s.separator = theme::line;
    return s;
}

TextInputStyle textInputStyle(int pixelSize)
{
    TextInputStyle s;
    s.pixelSize = pixelSize;
    s.family = theme::kFontFamily;
    s.text = theme::ink;
    s.background = theme::surface;
    s.border = theme::lineStrong;
    s.focusBorder = theme::sky;
    s.placeholder = theme::placeholder;
    return s;
}

StageBuilder::StageBuilder(QGraphicsScene *scene, Registry &registry)
    : m_scene(scene), m_registry(registry)
{
}

// The clip is registered while it still has no children; screen and window add theirs afterwards.
// An empty painter is not set at all.
Clip *StageBuilder::topLevel(const QString &name, QPointF pos, QSizeF size, int z,
                             Clip::Painter painter)
{
    auto *clip = new Clip(name, size);
    if (painter)
        clip->setPainter(std::move(painter));
    clip->setPos(pos);
    clip->setZValue(z);
    addTopLevel(clip);
    return clip;
}

// With a scene, addItem takes ownership at once. Without one the list holds bare pointers, and
// whoever calls takeTopLevels has to place them in a scene. Registration happens in both cases, so
// lookup by name does not wait for the scene.
void StageBuilder::addTopLevel(QGraphicsObject *item)
{
    if (m_scene)
        m_scene->addItem(item);
    else
        m_topLevels.append(item);
    m_registry.add(item);
}

Clip *StageBuilder::screen(const QString &name, const QString &title, const QString &instruction,
                           bool opaque, bool hasReturn)
{
    // The title starts 24 to the right of the return button, or at 48 when there is none. The
    // button's rectangle is read as stage coordinates here, which holds because the panel sits at
    // 0, 0.
    const qreal titleX = hasReturn ? layout::kReturnButton.right() + 24 : 48;
    // The clip's size is what limits an overlay screen's touch area: it is only as high as the
    // header, so the plan below stays reachable.
    const QSizeF size =
        opaque ? QSizeF(kStageWidth, kStageHeight) : QSizeF(kStageWidth, layout::kHeaderHeight);
    Clip *panel = topLevel(name, {0, 0}, size, z::Screens,
                           art::screenBackground(title, instruction, opaque, titleX));
    // Opaque screens swallow touches; overlay screens only their header band.
    panel->setTakesInput(true);
    // The header's title and instruction are artwork: read out as the screen's own.
    panel->setProperty(front::kName, title);
    panel->setProperty(front::kDescription, instruction);
    if (hasReturn)
        returnButton(panel);
    return panel;
}

// Returns the scrim, not the card. Contents belong on the card, which is handed out through
// cardOut; a caller that does not need it may pass null.
Clip *StageBuilder::window(const QString &name, QSizeF cardSize, int zValue, Clip **cardOut)
{
    Clip *win = topLevel(name, {0, 0}, QSizeF(kStageWidth, kStageHeight), zValue, art::scrim());
    win->setTakesInput(true);
    win->setProperty(front::kRole, QString::fromLatin1(front::kDialog));
    // Half of the space left over goes on each side: a card 200 narrower than the stage starts at
    // x = 100.
    const QRectF cardRect((kStageWidth - cardSize.width()) / 2,
                          (kStageHeight - cardSize.height()) / 2, cardSize.width(),
                          cardSize.height());
    Clip *c = child(win, name + QStringLiteral("Card"), cardRect,
                    art::roundedCard(theme::surface, 24, true));
    c->setTakesInput(true);
    if (cardOut)
        *cardOut = c;
    return win;
}

// Only the rectangle's size goes to the clip and its corner becomes the position, so the clip's
// own drawing starts at 0, 0 wherever it is placed.
Clip *StageBuilder::child(QGraphicsItem *parent, const QString &name, const QRectF &rect,
                          Clip::Painter painter)
{
    auto *clip = new Clip(name, rect.size(), parent);
    clip->setPos(rect.topLeft());
    if (painter)
        clip->setPainter(std::move(painter));
    return clip;
}

Clip *StageBuilder::button(QGraphicsItem *parent, const QString &name, const QRectF &rect,
                           art::ButtonKind kind, const QString &caption, art::Icon icon)
{
    Clip *b = child(parent, name, rect, art::button(kind, std::move(icon)));
    // The artwork is given the kind and the icon but not the caption, which reaches the button
    // only through this call.
    b->setCaption(caption);
    b->setTakesInput(true);
    b->setButtonMode(true);
    return b;
}

Clip *StageBuilder::card(QGraphicsItem *parent, const QString &name, const QRectF &rect,
                         const QString &title, const QString &subtitle, art::Icon icon)
{
    Clip *c = child(parent, name, rect, art::card(title, subtitle, std::move(icon)));
    // The artwork already holds the title; the caption repeats it on the clip itself, so both must
    // come from the same string.
    c->setCaption(title);
    c->setTakesInput(true);
    c->setButtonMode(true);
    return c;
}

Clip *StageBuilder::returnButton(QGraphicsItem *parent, const QString &name)
{
    return button(parent, name, layout::kReturnButton, art::ButtonKind::Ghost,
                  QStringLiteral("戻る"),
                  [](QPainter *p, const QRectF &b) { art::iconBack(p, b, theme::navy); });
}

TextLabel *StageBuilder::text(QGraphicsItem *parent, const QString &name, const QRectF &rect,
                              const QString &content, const TextStyle &style)
{
    auto *label = new TextLabel(name, rect.size(), parent);
    label->setPos(rect.topLeft());
    label->setFont(theme::font(style.pixelSize, style.bold));
    // A TextStyle whose colour was left out holds an invalid QColor, which stands for the normal
    // ink here.
    label->setColor(style.color.isValid() ? style.color : theme::ink);
    label->setAlignment(style.alignment);
    label->setText(content);
    return label;
}

TextInput *StageBuilder::input(QGraphicsItem *parent, const QString &name, const QRectF &rect,
                               const QString &placeholder)
{
    // The flag is read once, as the input is made, so setLineEditsWhenNeeded does not alter
    // earlier inputs. Those made with WhenNeeded get their line edits at the latest when
    // Stage::showPanel asks for them.
    auto *in = new TextInput(name, rect.size(), parent,
                             m_lineEditsWhenNeeded ? TextInput::Editor::WhenNeeded
                                                   : TextInput::Editor::Now);
    in->setPos(rect.topLeft());
    in->setStyle(textInputStyle(theme::kInput));
    in->setPlaceholder(placeholder);
    return in;
}

DropDown *StageBuilder::dropDown(QGraphicsItem *parent, const QString &name, const QRectF &rect)
{
    auto *dd = new DropDown(name, rect.size(), parent);
    dd->setPos(rect.topLeft());
    dd->setStyle(dropDownStyle(theme::kControl));
    return dd;
}

} // namespace zyv::design
