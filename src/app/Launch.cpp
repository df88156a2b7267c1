#include "app/Launch.h"

#include "design/Screens.h"
#include "design/Theme.h"
#include "platform/SingleInstance.h"
#include "platform/stage/StageView.h"

#include <QGraphicsItem>
#include <QPainter>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// The frame over the whole stage, as an image; takes no input.
class FrameItem : public QGraphicsItem
{
public:
    FrameItem(QImage frame, std::unique_ptr<ScaledFrames> &scaled)
        : m_frame(std::move(frame)), m_scaled(scaled)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QRectF boundingRect() const override { return QRectF(0, 0, kStageWidth, kStageHeight); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // In a window of another size than the stage's, the frame an earlier
        // start scaled to it, pixel for pixel.
        const QTransform world = painter->worldTransform();
        if (m_scaled && world.type() <= QTransform::TxScale &&
            painter->device()->devicePixelRatio() == 1.0) {
            const QRect target = world.mapRect(boundingRect()).toAlignedRect();
            if (target.size() != m_frame.size()) {
                if (const QImage kept = m_scaled->at(target.size()); !kept.isNull()) {
                    painter->save();
                    painter->resetTransform();
                    painter->drawImage(target.topLeft(), kept);
                    painter->restore();
                    return;
                }
                m_scaled->wanted(target.size());
            }
        }
        // Smooth scaling runs on Qt's worker threads, which the first frame
        // would wait to start (in a window of the stage's own size, the usual
        // case, nothing is scaled and the pixels are the same); the stage
        // replaces the frame a moment later.
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(boundingRect(), m_frame);
    }

private:
    QImage m_frame;
    std::unique_ptr<ScaledFrames> &m_scaled;
};

} // namespace

Launch::Launch(StageView &view, QImage startFrame, const Platform &platform,
               SingleInstance *instance, std::unique_ptr<StageAhead> ahead)
    : m_view(view), m_platform(platform), m_instance(instance),
      m_startScene(0, 0, kStageWidth, kStageHeight),
      m_ahead(ahead ? std::move(ahead)
                    : std::make_unique<StageAhead>(ProposalApp::imageFolderLabels(platform)))
{
    m_startScene.setBackgroundBrush(Qt::white);
    if (startFrame.isNull()) {
        connect(&view, &StageView::firstShown, this, &Launch::buildAndStart);
    } else {
        m_frame = startFrame;
        m_startScene.addItem(new FrameItem(std::move(startFrame), m_scaledFrames));
        // The frame covers the stage: nothing is filled beneath it first.
        view.setStageOpaque(true);
        // Queued: the frame reaches the screen before the stage is built.
        connect(&view, &StageView::firstFramePainted, this, &Launch::buildAndStart,
                Qt::QueuedConnection);
    }
    view.setScene(&m_startScene);
}

Launch::~Launch()
{
    if (m_view.scene() == &m_startScene) {
        m_view.setScene(nullptr);
        m_view.setStageOpaque(false);
    }
}

void Launch::keepScaledFrames(const QString &folder, const QByteArray &identity)
{
    m_scaledFrames = std::make_unique<ScaledFrames>(folder, identity);
}

void Launch::bringToFront(const QString &activationToken)
{
    // Wayland activates a window only with the token the desktop gave the launch.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    if (m_view.windowState() & Qt::WindowMinimized)
        m_view.setWindowState(m_view.windowState() & ~Qt::WindowMinimized);
    m_view.show();
    m_view.raise();
    m_view.activateWindow();
    qCDebug(lcInstance) << "window brought to the front";
}

void Launch::buildAndStart()
{
    if (m_app)
        return;
    // The frame at the window's size for the next start, made while this one builds.
    if (m_scaledFrames)
        m_scaledFrames->keepWanted(m_frame);
    if (m_instance) {
        SingleInstance *instance = std::exchange(m_instance, nullptr);
        const SingleInstance::Claim claim = instance->claim();
        if (claim == SingleInstance::Claim::HandedOver || claim == SingleInstance::Claim::Refused) {
            emit handedOver(int(claim));
            return;
        }
        // A later launch that finds no channel yet tries again a moment later:
        // the channel opens once the cover is up and can take its tap.
        if (claim == SingleInstance::Claim::Held)
            QTimer::singleShot(0, this, [this, instance] {
                instance->listen([this](const QString &token) { bringToFront(token); });
            });
    }
    // The cover takes its tap before the text inputs, on screens further on,
    // have their line edits: they are made in the next turn of the event loop
    // (or whenever something needs one before).
    m_app = std::make_unique<ProposalApp>(m_platform, m_ahead->take());
    m_view.setScene(m_app->scene());
    m_view.setStageOpaque(false);
    // The first frame is not drawn again.
    if (m_scaledFrames)
        m_scaledFrames->release();
    m_app->startUp();
    QTimer::singleShot(0, m_app.get(), &ProposalApp::makeDeferredControls);
    emit started();
}

AlreadyRunningWindow::AlreadyRunningWindow()
{
    // The card with a margin for its shadow, on the screens' background.
    constexpr int kMargin = 20;
    m_scene.setSceneRect(-kMargin, -kMargin, 660 + 2 * kMargin, 340 + 2 * kMargin);
    m_scene.setBackgroundBrush(theme::canvas);
    design::StageBuilder builder(&m_scene, m_registry);
    design::buildAlreadyRunningCard(builder);
    setScene(&m_scene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setFixedSize(m_scene.sceneRect().size().toSize());
    if (auto *ok = qobject_cast<Clip *>(node(u"alreadyRunningWindow/BtnAlreadyRunningOK"_s)))
        connect(ok, &Clip::tapped, this, &QWidget::close);
}

} // namespace zyv
