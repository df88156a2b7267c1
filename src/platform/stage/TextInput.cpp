#include "platform/stage/TextInput.h"

#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace zyv {

TextInput::TextInput(const QString &name, QSizeF size, QGraphicsItem *parent, Editor editor)
    : QGraphicsProxyWidget(parent), m_size(size)
{
    setObjectName(name);
    // The proxy's own policy, which it keeps while on the stage.
    m_focusPolicy = focusPolicy();
    if (editor == Editor::Now) {
        makeLineEdit();
    } else {
        // The size and limits the line edit would give the input.
        const QSizeF whole = QSizeF(size.toSize());
        setMinimumSize(whole);
        setMaximumSize(whole);
        resize(whole);
    }
    // Told when a parent panel moves too, so parking a screen is seen here.
    setFlag(ItemSendsScenePositionChanges);
    followStage();
}

void TextInput::makeLineEdit()
{
    if (m_edit)
        return;
    auto *edit = new QLineEdit;
    edit->setObjectName(objectName());
    edit->setAttribute(Qt::WA_TranslucentBackground);
    edit->setFixedSize(m_size.toSize());
    // Taking the line edit, the proxy takes its place, visibility and enabled
    // state as well; an input made earlier keeps its own.
    const QPointF at = pos();
    const bool hidden = parentItem() ? !isVisibleTo(parentItem()) : !isVisible();
    const bool disabled = !isEnabled() && (!parentItem() || parentItem()->isEnabled());
    m_edit = edit;
    // Embedded first: what the line edit is told from here on reaches the
    // stage's accessibility and keyboard as an input's.
    setWidget(edit);
    setPos(at);
    if (hidden)
        setVisible(false);
    if (disabled)
        setEnabled(false);
    applyStyle();
    edit->setPlaceholderText(m_placeholder);
    edit->setReadOnly(m_readOnly);
    applyAllowedCharacters();
    edit->setText(m_text);
    // Every key and input-method text passes here first, however it was sent.
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &TextInput::textChanged);
    m_text.clear();
    followStage();
}

QLineEdit *TextInput::lineEdit() const
{
    const_cast<TextInput *>(this)->makeLineEdit();
    return m_edit;
}

void TextInput::makeLineEdits(QGraphicsItem *root)
{
    if (!root)
        return;
    if (auto *input = qobject_cast<TextInput *>(root->toGraphicsObject()))
        input->makeLineEdit();
    for (QGraphicsItem *child : root->childItems())
        makeLineEdits(child);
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

void TextInput::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    // Drawn before anything made its line edit (a panel brought onto the stage
    // other than by showing it): made as soon as the drawing is over.
    if (!m_edit) {
        QMetaObject::invokeMethod(this, &TextInput::makeLineEdit, Qt::QueuedConnection);
        return;
    }
    QGraphicsProxyWidget::paint(painter, option, widget);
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
    makeLineEdit();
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
        hasFocus() || (m_edit && m_edit->hasFocus()) || (scene() && scene()->focusItem() == this);
    if (!focused || (!hiding && isOnStage()))
        return;
    leave();
}

void TextInput::leave()
{
    if (m_edit)
        m_edit->clearFocus();
    clearFocus();
    if (QInputMethod *im = QGuiApplication::inputMethod())
        im->hide();
    emit keyboardDismissed();
}

QString TextInput::text() const
{
    return m_edit ? m_edit->text() : m_text;
}

void TextInput::setText(const QString &text)
{
    if (m_edit) {
        m_edit->setText(text);
        return;
    }
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(m_text);
}

void TextInput::setPlaceholder(const QString &text)
{
    m_placeholder = text;
    if (m_edit)
        m_edit->setPlaceholderText(text);
}

void TextInput::setReadOnly(bool on)
{
    m_readOnly = on;
    if (m_edit)
        m_edit->setReadOnly(on);
}

void TextInput::setAllowedCharacters(const QString &characters)
{
    m_allowed = characters;
    if (m_edit)
        applyAllowedCharacters();
}

void TextInput::applyAllowedCharacters()
{
    if (m_allowed.isEmpty()) {
        m_edit->setValidator(nullptr);
        return;
    }
    // The characters form one bracket expression; a lone "-" or "]" would be
    // read as syntax, so they are escaped.
    QString body = m_allowed;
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
    if (m_edit)
        applyStyle();
}

void TextInput::applyStyle()
{
    if (!m_styled)
        return;
    const TextInputStyle &style = m_style;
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
