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
    explicit FrameItem(QImage frame) : m_frame(std::move(frame))
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QRectF boundingRect() const override { return QRectF(0, 0, kStageWidth, kStageHeight); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        // Smooth scaling runs on Qt's worker threads, which the first frame
        // would wait to start (in a window of the stage's own size, the usual
        // case, nothing is scaled and the pixels are the same); the stage
        // replaces the frame a moment later.
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(boundingRect(), m_frame);
    }

private:
    QImage m_frame;
};

} // namespace

Launch::Launch(StageView &view, QImage startFrame, const Platform &platform,
               SingleInstance *instance)
    : m_view(view), m_platform(platform), m_instance(instance),
      m_startScene(0, 0, kStageWidth, kStageHeight)
{
    m_startScene.setBackgroundBrush(Qt::white);
    if (startFrame.isNull()) {
        connect(&view, &StageView::firstShown, this, &Launch::buildAndStart);
    } else {
        m_startScene.addItem(new FrameItem(std::move(startFrame)));
        // Queued: the frame reaches the screen before the stage is built.
        connect(&view, &StageView::firstFramePainted, this, &Launch::buildAndStart,
                Qt::QueuedConnection);
    }
    view.setScene(&m_startScene);
}

Launch::~Launch()
{
    if (m_view.scene() == &m_startScene)
        m_view.setScene(nullptr);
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
    m_app = std::make_unique<ProposalApp>(m_platform, ProposalApp::Build::TextInputsWhenNeeded);
    m_view.setScene(m_app->scene());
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
