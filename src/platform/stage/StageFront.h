// What of the stage is in front: the panels a finger could reach now, and the
// controls on them in layout order. The keyboard and assistive technology
// both read the stage through this, so neither reaches a parked or covered
// panel.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <functional>

class QGraphicsItem;
class QGraphicsObject;
class QGraphicsScene;

namespace zyv::front {

// Dynamic properties with which the screen design describes an item to
// keyboard and assistive technology.
inline constexpr char kRole[] = "a11yRole";               // one of the roles below
inline constexpr char kName[] = "a11yName";               // a name instead of the caption
inline constexpr char kDescription[] = "a11yDescription"; // read after the name
// A figure's unit, drawn in a label of its own: read with the figure.
inline constexpr char kUnit[] = "a11yUnit";
// Where it applies: a bool, or the name of a child shown while it is checked.
inline constexpr char kChecked[] = "a11yChecked";

// A description made when it is read (kDescription may hold one).
using Describer = std::function<QString()>;

// Values of kRole.
inline constexpr char kDialog[] = "dialog";   // a message window (its scrim)
inline constexpr char kNotice[] = "notice";   // a notice that needs no answer
inline constexpr char kGraphic[] = "graphic"; // a picture with a text summary
inline constexpr char kMovable[] = "movable"; // an item moved by dragging, turned by a tap
inline constexpr char kText[] = "text";       // a clip whose artwork is text
inline constexpr char kButton[] = "button";   // a clip tapped as a whole (the cover)
inline constexpr char kPart[] = "part";       // read as part of another item (a unit)

enum class Kind
{
    None,
    Panel,
    Dialog,
    Button,
    Input,
    DropDown,
    Text,
    Graphic,
    Movable
};

Kind kindOf(const QGraphicsObject *item);
// The name read out: the design's name, else the visible text.
QString nameOf(const QGraphicsObject *item);
QString descriptionOf(const QGraphicsObject *item);
// Whether it is checkable, and checked.
bool isCheckable(const QGraphicsObject *item);
bool isChecked(const QGraphicsObject *item);
// Whether the keyboard stops at it.
bool takesKeyboard(Kind kind);

// Shown, on the stage and not under anything else that takes the touch.
bool isInFront(const QGraphicsItem *item);
// The top-level items in front, back to front: a screen is read before the
// icons on its plan and the top button over it.
QList<QGraphicsObject *> panels(const QGraphicsScene *scene);
// The items of a panel that are read out, in layout order (not descending
// into a read item).
QList<QGraphicsObject *> exposedItems(const QGraphicsObject *panel);
// The controls the keyboard stops at, in reading order.
QList<QGraphicsObject *> keyboardChain(const QGraphicsScene *scene);
// The panels in front, the controls the keyboard stops at and the message
// window in front, read from the stage at once.
struct Front
{
    QList<QGraphicsObject *> panels;
    QList<QGraphicsObject *> chain;
    QGraphicsObject *dialog = nullptr;
};
Front frontOf(const QGraphicsScene *scene);
// A message window in front, if any.
QGraphicsObject *frontDialog(const QGraphicsScene *scene);
// The same where the scene's windows are known to be among these top-level
// items: mostly none is up, which they alone tell, without a look at every
// item of the scene.
QGraphicsObject *frontDialog(const QGraphicsScene *scene, const QList<QGraphicsObject *> &windows);
// The message windows among top-level items.
QList<QGraphicsObject *> windowsAmong(const QList<QGraphicsObject *> &tops);
// A window's confirming and cancelling buttons: the quiet one stands left.
QGraphicsObject *confirmButton(const QGraphicsObject *dialog);
QGraphicsObject *cancelButton(const QGraphicsObject *dialog);

// What a tap does, as the scene delivers it: a press and a release at the
// item's middle.
void tap(QGraphicsObject *item);

} // namespace zyv::front

Q_DECLARE_METATYPE(zyv::front::Describer)
