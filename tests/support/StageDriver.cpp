/*
 * Turns scene positions into viewport pixels and sends mouse and wheel events there, so a gesture
 * passes through the view's own event handling. Each position is mapped when its event is sent, so
 * a scroll or zoom between press and release changes the pixel that is hit. The text helpers first
 * tap the input and put the cursor at its end, then work on the inner line edit directly.
 */
#include "StageDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

namespace zyvtest {

QPoint StageDriver::toView(QPointF scenePos) const
{
    return m_view->mapFromScene(scenePos);
}

QPointF StageDriver::centreOf(const QGraphicsItem *item)
{
    return item->mapToScene(item->boundingRect().center());
}

void StageDriver::pressAt(QPointF scenePos)
{
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, toView(scenePos));
}

void StageDriver::moveTo(QPointF scenePos)
{
    QTest::mouseMove(m_view->viewport(), toView(scenePos));
}

void StageDriver::releaseAt(QPointF scenePos)
{
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, toView(scenePos));
}

void StageDriver::tapAt(QPointF scenePos)
{
    pressAt(scenePos);
    releaseAt(scenePos);
}

void StageDriver::wheelAt(QPointF scenePos, int delta, Qt::KeyboardModifiers modifiers)
{
    const QPointF p = toView(scenePos);
    QWheelEvent event(p, m_view->viewport()->mapToGlobal(p), {}, QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_view->viewport(), &event);
}

void StageDriver::pick(zyv::DropDown *dropDown, int row)
{
    tap(dropDown);
    // A failed check returns from this function only; by default the caller carries on.
    QVERIFY2(dropDown->isListOpen(), qPrintable(dropDown->objectName()));
    zyv::DropDownList *list = dropDown->list();
    list->scrollToRow(row);
    // The row's centre goes to tapAt() unmapped, so it is taken as a scene position.
    tapAt(list->rowRect(row).center());
}

void StageDriver::focusAtEnd(zyv::TextInput *input)
{
    tap(input);
    input->lineEdit()->setFocus();
    // False moves the cursor without selecting, so typing "d" after "abc" gives "abcd" rather than
    // replacing text.
    input->lineEdit()->end(false);
}

void StageDriver::type(zyv::TextInput *input, const QString &text)
{
    focusAtEnd(input);
    // Key by key, with the character as the key's text, so that Japanese
    // characters arrive as they do from an input method's commit.
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Press, input->lineEdit(), Qt::Key_unknown, QString(ch), {});
        QTest::sendKeyEvent(QTest::Release, input->lineEdit(), Qt::Key_unknown, QString(ch), {});
    }
}

void StageDriver::clear(zyv::TextInput *input)
{
    focusAtEnd(input);
    while (!input->lineEdit()->text().isEmpty()) {
        const qsizetype before = input->lineEdit()->text().size();
        QTest::keyClick(input->lineEdit(), Qt::Key_Backspace);
        // A backspace that shortens nothing, as in a read-only field, would otherwise keep this
        // loop running forever.
        if (input->lineEdit()->text().size() >= before)
            break;
    }
}

void StageDriver::paste(zyv::TextInput *input, const QString &text)
{
    focusAtEnd(input);
    QApplication::clipboard()->setText(text);
    input->lineEdit()->paste();
}

} // namespace zyvtest
