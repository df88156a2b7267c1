// Launching the controller on its stage view: the view shows a frame rendered
// beforehand (the started stage on its cover) at once, and the controller is
// built and started right after that frame, before any touch is handled.
#pragma once

#include "app/ProposalApp.h"
#include "app/ScaledFrames.h"
#include "app/StageAhead.h"
#include "platform/stage/Registry.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QObject>

#include <memory>

namespace zyv {

class SingleInstance;
class StageView;

class Launch : public QObject
{
    Q_OBJECT
public:
    // Puts the view on a scene that shows startFrame alone and takes no touch.
    // Without a frame the controller is built and started on the first show.
    // With the one-instance rule, the claim comes first: where it is held,
    // later launches bring the window to the front; where another instance
    // has the data folder, nothing is built (handedOver).
    // The stage's screens are built ahead (started here where ahead is not given).
    Launch(StageView &view, QImage startFrame, const Platform &platform,
           SingleInstance *instance = nullptr, std::unique_ptr<StageAhead> ahead = {});
    ~Launch() override;

    // The frame scaled to the window's size is kept in folder for the next
    // start of the same executable (identity names it); before the first show.
    void keepScaledFrames(const QString &folder, const QByteArray &identity);
    // Waits until the frame being kept is written.
    void finishKeeping()
    {
        if (m_scaledFrames)
            m_scaledFrames->finish();
    }

    // Null until the first frame has been painted.
    ProposalApp *app() const { return m_app.get(); }

    // A later launch of the application was handed to this one: its window
    // comes to the front as it is (full screen or not), also when minimised.
    void bringToFront(const QString &activationToken = {});

signals:
    void started();
    // Another instance has the data folder (claim: HandedOver or Refused); the
    // stage and the store are never made.
    void handedOver(int claim);

private:
    void buildAndStart();

    StageView &m_view;
    Platform m_platform;
    SingleInstance *m_instance;
    QImage m_frame;
    // Before the scene: its frame draws from them.
    std::unique_ptr<ScaledFrames> m_scaledFrames;
    QGraphicsScene m_startScene;
    std::unique_ptr<StageAhead> m_ahead;
    std::unique_ptr<ProposalApp> m_app;
};

// What a later launch shows, where it has a display, when the running one did
// not come to the front (it is busy or does not answer): the application is
// already running. OK closes it.
class AlreadyRunningWindow : public QGraphicsView
{
public:
    AlreadyRunningWindow();
    // "alreadyRunningWindow/BtnAlreadyRunningOK"
    QGraphicsObject *node(const QString &path) const { return m_registry.find(path); }

private:
    QGraphicsScene m_scene;
    Registry m_registry;
};

} // namespace zyv
