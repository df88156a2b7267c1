// A text input on the stage: a line edit hosted in the scene.
//
// The line edit may be made when it is first needed rather than with the
// input (the start-up makes the first screens faster so): the input holds
// its text, placeholder, style and allowed characters until then, and makes
// the line edit at once when it is asked for, takes the focus or is told to
// (showing a panel makes its inputs' line edits: design's Stage). Everything
// read or set through the input is the same either way.
#pragma once

#include <QGraphicsProxyWidget>

class QLineEdit;

namespace zyv {

struct TextInputStyle
{
    int pixelSize = 30;
    QString family;
    QColor text, background, border, focusBorder, placeholder;
    int radius = 10;
    bool operator==(const TextInputStyle &) const = default;
};

class TextInput : public QGraphicsProxyWidget
{
    Q_OBJECT
public:
    enum class Editor
    {
        Now,
        WhenNeeded
    };
    TextInput(const QString &name, QSizeF size, QGraphicsItem *parent = nullptr,
              Editor editor = Editor::Now);

    QString text() const;
    void setText(const QString &text);
    void setPlaceholder(const QString &text);
    void setReadOnly(bool on);

    // Allowed characters as a bracket-expression body, such as "0-9." or "0-9";
    // empty allows any character. Holds for typing and for pasting.
    void setAllowedCharacters(const QString &characters);
    QString allowedCharacters() const { return m_allowed; }

    void setStyle(const TextInputStyle &style);
    const TextInputStyle &style() const { return m_style; }

    // The line edit, made now if it was not yet.
    QLineEdit *lineEdit() const;
    bool hasLineEdit() const { return m_edit; }
    // Makes the line edits that every input under the item (itself included) has not made yet.
    static void makeLineEdits(QGraphicsItem *root);

    // Off the stage (parked with its panel or hidden), the input gives up the
    // keyboard focus and asks the input method to hide its keyboard.
    bool isOnStage() const;
    // Whether the keyboard may reach the input: where a finger could, on the
    // stage and not under a window or anything else that takes the touch.
    // Tab, Shift+Tab and a call to focus pass over it otherwise, and a key
    // sent to it anyway edits nothing.
    bool isReachable() const;

signals:
    // The focus was taken because the input left the stage or went behind
    // something in front.
    void keyboardDismissed();
    // The text changed, by typing or by a call (as QLineEdit::textChanged).
    void textChanged(const QString &text);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void focusInEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeLineEdit();
    void applyStyle();
    void applyAllowedCharacters();
    void leaveIfOffStage(bool hiding);
    void leave();
    // Takes part in the focus chain only while on the stage.
    void followStage();

    QLineEdit *m_edit = nullptr;
    QSizeF m_size;
    // Held until the line edit is made.
    QString m_text;
    QString m_placeholder;
    bool m_readOnly = false;
    QString m_allowed;
    TextInputStyle m_style;
    bool m_styled = false;
    Qt::FocusPolicy m_focusPolicy = Qt::StrongFocus;
};

} // namespace zyv
