// Drives the stage as a finger would: real mouse events on the view, at the
// places where the named items are shown.
#pragma once

#include "platform/stage/DropDown.h"
#include "platform/stage/StageView.h"
#include "platform/stage/TextInput.h"

namespace zyvtest {

class StageDriver
{
public:
    explicit StageDriver(zyv::StageView *view) : m_view(view) {}

    QPoint toView(QPointF scenePos) const;
    // Centre of an item's artwork, in stage coordinates.
    static QPointF centreOf(const QGraphicsItem *item);

    void pressAt(QPointF scenePos);
    void moveTo(QPointF scenePos);
    void releaseAt(QPointF scenePos);
    void tapAt(QPointF scenePos);
    // One turn of a mouse wheel over scenePos (120 is one notch, away from the user).
    void wheelAt(QPointF scenePos, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    void press(const QGraphicsItem *item) { pressAt(centreOf(item)); }
    void tap(const QGraphicsItem *item) { tapAt(centreOf(item)); }

    // Opens the list with a tap and taps the row, as a user picks it.
    void pick(zyv::DropDown *dropDown, int row);
    // Taps the input and types the text key by key.
    void type(zyv::TextInput *input, const QString &text);
    // Taps the input and deletes its text with the backspace key.
    void clear(zyv::TextInput *input);
    // Puts the text on the clipboard and pastes it into the input.
    void paste(zyv::TextInput *input, const QString &text);

private:
    void focusAtEnd(zyv::TextInput *input);

    zyv::StageView *m_view;
};

} // namespace zyvtest
