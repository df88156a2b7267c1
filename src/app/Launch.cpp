#include "app/Launch.h"

#include "platform/stage/StageView.h"

#include <QGraphicsItem>
#include <QPainter>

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
        painter->drawImage(boundingRect(), m_frame);
    }

private:
    QImage m_frame;
};

} // namespace

Launch::Launch(StageView &view, QImage startFrame, const Platform &platform)
    : m_view(view), m_platform(platform), m_startScene(0, 0, kStageWidth, kStageHeight)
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

void Launch::buildAndStart()
{
    if (m_app)
        return;
    m_app = std::make_unique<ProposalApp>(m_platform);
    m_view.setScene(m_app->scene());
    m_app->startUp();
    emit started();
}

} // namespace zyv
