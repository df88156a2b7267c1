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
    virtual ~Camera() = default;

    // Opens the capture screen over the stage. Once a photo has been taken,
    // done gets its file, later, as an event, unless context is gone by then.
    // A screen closed without a photo calls nothing.
    virtual void capture(QGraphicsScene *stage, QObject *context, Done done) = 0;
};

class CaptureScreen;

// The live picture of the default camera with a shutter and a cancel control;
// on a machine without a camera, a file dialog that offers an image file.
class QtCamera : public Camera
{
public:
    QtCamera();
    ~QtCamera() override;
    void capture(QGraphicsScene *stage, QObject *context, Done done) override;

private:
    void pickFile(QGraphicsScene *stage, QObject *context, Done done);
    void closeScreen();
    QString nextPhotoPath();

    QPointer<CaptureScreen> m_screen;
    // Photos live only as long as the run: nothing but the exported pages is kept.
    std::unique_ptr<QTemporaryDir> m_photos;
    int m_taken = 0;
};

} // namespace zyv
