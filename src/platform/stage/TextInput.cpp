#include "platform/stage/TextInput.h"

#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace zyv {

TextInput::TextInput(const QString &name, QSizeF size, QGraphicsItem *parent)
    : QGraphicsProxyWidget(parent), m_edit(new QLineEdit)
{
    setObjectName(name);
    m_edit->setObjectName(name);
    m_edit->setAttribute(Qt::WA_TranslucentBackground);
    m_edit->setFixedSize(size.toSize());
    setWidget(m_edit);
    m_focusPolicy = focusPolicy();
    // Every key and input-method text passes here first, however it was sent.
    m_edit->installEventFilter(this);
    // Told when a parent panel moves too, so parking a screen is seen here.
    setFlag(ItemSendsScenePositionChanges);
    followStage();
}

bool TextInput::isOnStage() const
{
    return isVisible() && scene() && sceneBoundingRect().intersects(scene()->sceneRect());
}

bool TextInput::isReachable() const
{
    if (!isOnStage() || !isEnabled())
        return false;
    // The first item a press at the middle would reach, as the scene delivers it.
    const QPointF middle = mapToScene(boundingRect().center());
    const QList<QGraphicsItem *> under =
        scene()->items(middle, Qt::IntersectsItemShape, Qt::DescendingOrder);
    for (const QGraphicsItem *item : under) {
        if (item == this)
            return true;
        if (item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton))
            return false;
    }
    return false;
}

QVariant TextInput::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Hiding takes the focus before it is done: the keyboard goes with it.
    if (change == ItemScenePositionHasChanged || change == ItemVisibleHasChanged ||
        (change == ItemVisibleChange && !value.toBool()))
        leaveIfOffStage(change == ItemVisibleChange);
    if (change == ItemScenePositionHasChanged || change == ItemVisibleHasChanged ||
        change == ItemSceneHasChanged)
        followStage();
    return QGraphicsProxyWidget::itemChange(change, value);
}

void TextInput::followStage()
{
    // Off the stage the input leaves the focus chain: Tab and Shift+Tab pass
    // over it, and neither a tap nor a call gives it the focus.
    const Qt::FocusPolicy policy = isOnStage() ? m_focusPolicy : Qt::NoFocus;
    if (focusPolicy() != policy)
        setFocusPolicy(policy);
}

void TextInput::focusInEvent(QFocusEvent *event)
{
    // On the stage but under a window (a call, or the focus the scene gives
    // back when the window becomes active again): it is given up at once.
    if (!isReachable()) {
        event->ignore();
        leave();
        return;
    }
    QGraphicsProxyWidget::focusInEvent(event);
}

bool TextInput::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
            // A key meant for a screen not in front edits nothing there.
            if (!isReachable()) {
                if (hasFocus() || m_edit->hasFocus())
                    leave();
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QGraphicsProxyWidget::eventFilter(watched, event);
}

void TextInput::leaveIfOffStage(bool hiding)
{
    const bool focused =
        hasFocus() || m_edit->hasFocus() || (scene() && scene()->focusItem() == this);
    if (!focused || (!hiding && isOnStage()))
        return;
    leave();
}

void TextInput::leave()
{
    m_edit->clearFocus();
    clearFocus();
    if (QInputMethod *im = QGuiApplication::inputMethod())
        im->hide();
    emit keyboardDismissed();
}

QString TextInput::text() const
{
    return m_edit->text();
}

void TextInput::setText(const QString &text)
{
    m_edit->setText(text);
}

void TextInput::setPlaceholder(const QString &text)
{
    m_edit->setPlaceholderText(text);
}

void TextInput::setReadOnly(bool on)
{
    m_edit->setReadOnly(on);
}

void TextInput::setAllowedCharacters(const QString &characters)
{
    m_allowed = characters;
    if (characters.isEmpty()) {
        m_edit->setValidator(nullptr);
        return;
    }
    // The characters form one bracket expression; a lone "-" or "]" would be
    // read as syntax, so they are escaped.
    QString body = characters;
    body.replace(u"\\"_s, u"\\\\"_s).replace(u"]"_s, u"\\]"_s);
    const QRegularExpression pattern(u"["_s + body + u"]*"_s);
    m_edit->setValidator(new QRegularExpressionValidator(pattern, m_edit));
}

void TextInput::setStyle(const TextInputStyle &style)
{
    // A style sheet is parsed and every widget polished again, even for the same one.
    if (m_styled && style == m_style)
        return;
    m_styled = true;
    m_style = style;
    QFont font(style.family);
    font.setPixelSize(style.pixelSize);
    m_edit->setFont(font);
    m_edit->setStyleSheet(
        u"QLineEdit { color: %1; background: %2; border: 2px solid %3; border-radius: %4px;"
        " padding: 0 14px; selection-background-color: %5; }"
        "QLineEdit:focus { border: 3px solid %5; }"
        "QLineEdit[readOnly=\"true\"] { color: %6; }"_s.arg(
            style.text.name(), style.background.name(), style.border.name(),
            QString::number(style.radius), style.focusBorder.name(), style.placeholder.name()));
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::PlaceholderText, style.placeholder);
    m_edit->setPalette(palette);
}

} // namespace zyv
