/*
 * Takes one still photo on a screen laid over the stage and passes its file to the caller's
 * callback. QtCamera::capture closes an earlier screen, goes to the fallback when there is no
 * video input, and otherwise adds a CaptureScreen to the scene. That screen owns the camera, the
 * image capture and the session, and answers with one of three signals: photo saved, cancelled or
 * failed. Their handlers close the screen before anything else, and a photo or a fallback follows
 * only while the caller's context lives.
 */
#include "platform/Camera.h"

#include <QCamera>
#include <QDir>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsVideoItem>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// Used by both the constructor and paint of CaptureScreen, which must agree: on a stage 1280 wide
// the picture gets 1100 and the bar starts there.
constexpr qreal kBarWidth = 180;
const QColor kBarColor(0x1C, 0x1F, 0x24);

// Sized in pixels, not points, so the captions keep their proportion to the fixed rectangles they
// are drawn in, whatever the screen's resolution.
QFont captionFont(int pixelSize)
{
    QFont f(u"Noto Sans CJK JP"_s);
    f.setPixelSize(pixelSize);
    f.setBold(true);
    return f;
}

// A control of the capture screen, large enough for a finger; acts on release
// over it, like the system's own camera buttons.
class CaptureButton : public QGraphicsObject
{
    Q_OBJECT
public:
    enum class Kind
    {
        Shutter,
        Cancel,
    };

    // The item stays at position (0, 0), so rect is in the parent's coordinates and serves for the
    // bounds, the painting and the hit test alike.
    CaptureButton(Kind kind, const QRectF &rect, QGraphicsItem *parent)
        : QGraphicsObject(parent), m_kind(kind), m_rect(rect)
    {
        setAcceptedMouseButtons(Qt::LeftButton);
        setCursor(Qt::PointingHandCursor);
    }

    // Greyed and inert until ready (the shutter, while the camera starts).
    void setReady(bool on)
    {
        m_ready = on;
        update();
    }

    QRectF boundingRect() const override { return m_rect; }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QColor ink = m_ready ? Qt::white : QColor(0x80, 0x80, 0x80);
        if (m_kind == Kind::Shutter) {
            // A circle of 104 at the top of the rectangle, centred across it. With the caption's
            // gap of 8 and height of 30 it takes 142 of the shutter's 150, so nothing is painted
            // outside boundingRect.
            const QRectF ring(m_rect.center().x() - 52, m_rect.top(), 104, 104);
            p->setPen(QPen(ink, 6));
            p->setBrush(Qt::NoBrush);
            // Inset by half the pen's width of 6, which keeps the whole stroke inside the ring.
            p->drawEllipse(ring.adjusted(3, 3, -3, -3));
            p->setPen(Qt::NoPen);
            p->setBrush(m_down ? QColor(0xC8, 0xC8, 0xC8) : ink);
            p->drawEllipse(ring.adjusted(14, 14, -14, -14));
            p->setPen(ink);
            p->setFont(captionFont(20));
            p->drawText(QRectF(m_rect.left(), ring.bottom() + 8, m_rect.width(), 30),
                        Qt::AlignCenter, u"撮影"_s);
        } else {
            p->setPen(QPen(ink, 2));
            p->setBrush(m_down ? QColor(255, 255, 255, 60) : QColor(255, 255, 255, 20));
            p->drawRoundedRect(m_rect.adjusted(1, 1, -1, -1), 14, 14);
            p->setPen(ink);
            p->setFont(captionFont(20));
            p->drawText(m_rect, Qt::AlignCenter, u"キャンセル"_s);
        }
    }

signals:
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        // Accepting the press makes this item the mouse grabber, so the release arrives here even
        // when the finger has slid off the button.
        event->accept();
        m_down = true;
        update();
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override
    {
        // The pressed state is read and reset before the signal goes out, so the button is already
        // redrawn as released when a handler closes the screen. A release outside the rectangle,
        // or while not ready, ends without a click.
        const bool wasDown = m_down;
        m_down = false;
        update();
        if (wasDown && m_ready && m_rect.contains(event->pos()))
            emit clicked();
    }

private:
    Kind m_kind;
    QRectF m_rect;
    bool m_ready = true;
    bool m_down = false;
};

// Painted above the live picture: the hint band and the status line.
class CaptureOverlay : public QGraphicsItem
{
public:
    CaptureOverlay(const QRectF &preview, QGraphicsItem *parent)
        : QGraphicsItem(parent), m_preview(preview)
    {
        // Presses over the overlay pass through to the CaptureScreen under it, which accepts them.
        setAcceptedMouseButtons(Qt::NoButton);
    }

    void setStatus(const QString &status)
    {
        m_status = status;
        update();
    }

    QRectF boundingRect() const override { return m_preview; }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setPen(Qt::white);
        p->setFont(captionFont(20));
        // The hint takes the lowest 56 units of the picture, and the status text below is centred
        // in what is left above, so the two cannot overlap.
        const QRectF band(m_preview.left(), m_preview.bottom() - 56, m_preview.width(), 56);
        p->fillRect(band, QColor(0, 0, 0, 140));
        p->drawText(band, Qt::AlignCenter, u"図面の全体が写るように、真上から撮影してください"_s);
        if (!m_status.isEmpty())
            p->drawText(m_preview.adjusted(40, 0, -40, -56), Qt::AlignCenter | Qt::TextWordWrap,
                        m_status);
    }

private:
    QRectF m_preview;
    QString m_status;
};

} // namespace

// Covers the stage: the live picture at the left, the controls in a bar at the
// right. It takes every touch so that nothing below reacts.
class CaptureScreen : public QGraphicsObject
{
    Q_OBJECT
public:
    CaptureScreen(const QRectF &stage, const QString &photoPath)
        : m_stage(stage), m_photoPath(photoPath)
    {
        setZValue(1000);
        setAcceptedMouseButtons(Qt::LeftButton);
        setAcceptTouchEvents(false);

        // The picture and the bar split the stage without overlap. The controls are 148 wide with
        // 16 on either side, which fills the bar's 180.
        const QRectF preview(stage.left(), stage.top(), stage.width() - kBarWidth, stage.height());
        m_video = new QGraphicsVideoItem(this);
        m_video->setAspectRatioMode(Qt::KeepAspectRatio);
        m_video->setPos(preview.topLeft());
        m_video->setSize(preview.size());
        // Created after the video item: siblings with the same z value stack in the order they
        // were added, so the overlay is painted above the picture.
        m_overlay = new CaptureOverlay(preview, this);

        const qreal barX = stage.right() - kBarWidth;
        auto *cancel =
            new CaptureButton(CaptureButton::Kind::Cancel, QRectF(barX + 16, 24, 148, 64), this);
        m_shutter = new CaptureButton(CaptureButton::Kind::Shutter,
                                      QRectF(barX + 16, stage.center().y() - 70, 148, 150), this);
        m_shutter->setReady(false);

        // These three are children of the screen, so deleting the screen also ends the camera and
        // its session.
        m_camera = new QCamera(QMediaDevices::defaultVideoInput(), this);
        m_capture = new QImageCapture(this);
        m_session = new QMediaCaptureSession(this);
        m_session->setCamera(m_camera);
        m_session->setImageCapture(m_capture);
        m_session->setVideoOutput(m_video);

        connect(cancel, &CaptureButton::clicked, this, &CaptureScreen::cancelled);
        connect(m_shutter, &CaptureButton::clicked, this, &CaptureScreen::shoot);
        // The shutter follows the capture object's readiness from here on; shoot() turns it off
        // ahead of that signal.
        connect(m_capture, &QImageCapture::readyForCaptureChanged, m_shutter,
                &CaptureButton::setReady);
        connect(m_capture, &QImageCapture::imageSaved, this,
                [this](int, const QString &file) { emit photoSaved(file); });
        // shoot() has greyed the shutter and a failed capture need not change the readiness, so
        // the button is set from the current state; otherwise it could stay inert and no second
        // try would be possible.
        connect(m_capture, &QImageCapture::errorOccurred, this, [this] {
            setStatus(u"撮影できませんでした。もう一度シャッターを押してください"_s);
            m_shutter->setReady(m_capture->isReadyForCapture());
        });
        connect(m_camera, &QCamera::activeChanged, this, [this](bool active) {
            if (active)
                setStatus({});
        });
        connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error error) {
            if (error != QCamera::NoError)
                emit failed();
        });
        // Shown before start(), so that activeChanged clears the message even if it comes at once,
        // instead of being overwritten by it.
        setStatus(u"カメラを起動しています…"_s);
        m_camera->start();
    }

    QRectF boundingRect() const override { return m_stage; }

    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->fillRect(m_stage, Qt::black);
        const QRectF bar(m_stage.right() - kBarWidth, m_stage.top(), kBarWidth, m_stage.height());
        p->fillRect(bar, kBarColor);
    }

signals:
    void photoSaved(const QString &file);
    void cancelled();
    void failed();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override { event->accept(); }

private:
    // Greys the shutter before the capture begins, so a quick second tap cannot start another one.
    // It comes back through readyForCaptureChanged or the error handler, and a new try then writes
    // to the same path.
    void shoot()
    {
        if (!m_capture->isReadyForCapture())
            return;
        m_shutter->setReady(false);
        m_capture->captureToFile(m_photoPath);
    }

    void setStatus(const QString &status) { m_overlay->setStatus(status); }

    QRectF m_stage;
    QString m_photoPath;
    QGraphicsVideoItem *m_video = nullptr;
    CaptureOverlay *m_overlay = nullptr;
    CaptureButton *m_shutter = nullptr;
    QCamera *m_camera = nullptr;
    QImageCapture *m_capture = nullptr;
    QMediaCaptureSession *m_session = nullptr;
};

// Wraps done so that the fallback may answer long after this call: the guarded pointer turns null
// when context is destroyed, and the photo is then dropped. A null context counts as gone.
bool Camera::useFallback(QObject *context, Done done) const
{
    if (!m_fallback)
        return false;
    QPointer<QObject> target(context);
    m_fallback([target, done = std::move(done)](const QUrl &photo) {
        if (target)
            done(photo);
    });
    return true;
}

QtCamera::QtCamera() = default;

QtCamera::~QtCamera()
{
    // The screen belongs to the scene and would outlive this object, while its handlers hold a
    // pointer to it.
    closeScreen();
}

// The folder is made on first use and goes with this object. The number rises with each screen
// opened, even one that is cancelled, so an earlier photo is not overwritten: photo-1.jpg, then
// photo-2.jpg.
QString QtCamera::nextPhotoPath()
{
    if (!m_photos)
        m_photos = std::make_unique<QTemporaryDir>();
    return QDir(m_photos->path()).filePath(u"photo-%1.jpg"_s.arg(++m_taken));
}

void QtCamera::closeScreen()
{
    // Cut off first: a second camera error, or a signal after this camera is
    // gone, must not reach the handlers of a closed screen.
    if (m_screen) {
        m_screen->disconnect();
        // Deferred, because closeScreen also runs inside handlers of the screen's own signals;
        // deleting it at once would destroy the object that is still emitting.
        m_screen->deleteLater();
    }
    // The guarded pointer would turn null only at the deferred deletion, so it is cleared now and
    // the screen counts as closed at once.
    m_screen.clear();
}

void QtCamera::capture(QGraphicsScene *stage, QObject *context, Done done)
{
    closeScreen();
    if (QMediaDevices::videoInputs().isEmpty()) {
        useFallback(context, std::move(done));
        return;
    }
    auto *screen = new CaptureScreen(stage->sceneRect(), nextPhotoPath());
    stage->addItem(screen);
    m_screen = screen;
    QPointer<QObject> target(context);
    // The screen is closed before done runs, so done may begin a new capture without having its
    // screen closed here. done is copied, not moved, because the failure handler below needs it
    // too.
    QObject::connect(screen, &CaptureScreen::photoSaved, screen,
                     [this, target, done](const QString &file) {
                         closeScreen();
                         if (target)
                             done(QUrl::fromLocalFile(file));
                     });
    QObject::connect(screen, &CaptureScreen::cancelled, screen, [this] { closeScreen(); });
    // A camera that cannot start leaves the stored images as the way in.
    QObject::connect(screen, &CaptureScreen::failed, screen, [this, target, done] {
        closeScreen();
        if (target)
            useFallback(target, done);
    });
}

} // namespace zyv

#include "Camera.moc"
