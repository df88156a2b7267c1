// The device's camera: a capture screen over the stage that takes one still
// photo and hands back its file.
#pragma once

#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

class QGraphicsScene;
class QObject;

namespace zyv {

class Camera
{
public:
    using Done = std::function<void(const QUrl &photo)>;
    // The stage's own way to choose an image file instead; it hands the file
    // to done as a photo, or calls nothing when the user gives up.
    using Fallback = std::function<void(Done done)>;
    virtual ~Camera() = default;

    // Opens the capture screen over the stage. Once a photo has been taken,
    // done gets its file, later, as an event, unless context is gone by then.
    // A screen closed without a photo calls nothing. A device without a
    // camera, or whose camera cannot start, hands the capture to the fallback.
    virtual void capture(QGraphicsScene *stage, QObject *context, Done done) = 0;

    // Set by the owner of the stage; without one, such a capture gives nothing.
    void setFallback(Fallback fallback) { m_fallback = std::move(fallback); }

protected:
    // Hands the capture to the fallback, whose file reaches done only while
    // context lives; false when there is no fallback.
    bool useFallback(QObject *context, Done done) const;

private:
    Fallback m_fallback;
};

class CaptureScreen;

// The live picture of the default camera with a shutter and a cancel control;
// on a machine without a camera, the fallback.
class QtCamera : public Camera
{
public:
    QtCamera();
    ~QtCamera() override;
    void capture(QGraphicsScene *stage, QObject *context, Done done) override;

private:
    void closeScreen();
    QString nextPhotoPath();

    QPointer<CaptureScreen> m_screen;
    // Photos live only as long as the run: nothing but the exported pages is kept.
    std::unique_ptr<QTemporaryDir> m_photos;
    int m_taken = 0;
};

} // namespace zyv
