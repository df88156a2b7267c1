// The window onto the fixed 1280 x 752 stage: scaled to fit, aspect kept,
// letterboxed, with touch and two-finger gestures switched on.
#pragma once

#include <QFont>
#include <QGraphicsView>
#include <QPointer>

namespace zyv {

class InkPad;

inline constexpr int kStageWidth = 1280;
inline constexpr int kStageHeight = 752;

class StageView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit StageView(QGraphicsScene *scene, QWidget *parent = nullptr);

    // Scale that fits the whole stage into a viewport of the given size.
    static qreal fitScale(QSize viewport);
    qreal stageScale() const { return m_scale; }

    // The window's close asks first (quitRequested) instead of closing.
    void setAsksBeforeClosing(bool asks) { m_asksBeforeClosing = asks; }
    // Closes the window for good, once the user has agreed.
    void closeConfirmed();
    // F11: full screen, or a window of the stage's size again.
    void toggleFullScreen();
    // A line shown in the letterbox above the stage while the window is taller
    // than wide, asking the user to turn the device.
    void setPortraitHint(const QString &text, const QFont &font, const QColor &color);
    // Where the hint is drawn, in viewport pixels; empty when none is shown.
    QRect portraitHintRect() const;
    // Whether the scene covers the whole stage with opaque pixels (the start's
    // frame): then only what lies around the stage, and the stage's edge, which
    // a scaled stage may cover only in part, is filled beneath it.
    void setStageOpaque(bool opaque);

signals:
    // Emitted once, when the view is first shown (start-up runs then).
    void firstShown();
    // Ctrl+Q, or the window's close while it asks first.
    void quitRequested();
    // Emitted once, when the first frame has been painted.
    void firstFramePainted();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    // Covers whatever lies outside the stage (parked panels, export-only
    // panels) with the letterbox colour.
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fitStage();

    qreal m_scale = 1;
    QString m_hint;
    // The drawing pad a pen pressed on, until it lifts.
    QPointer<InkPad> m_penPad;
    QFont m_hintFont;
    QColor m_hintColor;
    bool m_shown = false;
    QSize m_windowedSize; // before F11 made the window full screen
    bool m_asksBeforeClosing = false;
    bool m_closeConfirmed = false;
    bool m_painted = false;
    bool m_stageOpaque = false;
};

} // namespace zyv
