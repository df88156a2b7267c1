// Benchmarks of the stage: building and starting the controller, and drawing
// the whole stage once (what a screen change or an exported page costs).
#include "app/ProposalApp.h"
#include "platform/Platform.h"
#include "platform/stage/StageView.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace zyv;

namespace {
// Nothing kept by a real run is offered to the measured start.
Platform services(QtPlatform &platform)
{
    Platform p = platform.services();
    p.data = nullptr;
    return p;
}
} // namespace

class BenchStage : public QObject
{
    Q_OBJECT
private slots:
    void buildAndStart()
    {
        QtPlatform platform;
        QBENCHMARK
        {
            ProposalApp app(services(platform));
            app.startUp();
        }
    }

    void renderStage()
    {
        QtPlatform platform;
        ProposalApp app(services(platform));
        app.startUp();
        app.page00HyousiCLICK();
        QImage image(kStageWidth, kStageHeight, QImage::Format_RGB32);
        QBENCHMARK
        {
            QPainter painter(&image);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            app.scene()->render(&painter, QRectF(0, 0, kStageWidth, kStageHeight),
                                QRectF(0, 0, kStageWidth, kStageHeight));
        }
    }
};

QTEST_MAIN(BenchStage)
#include "bench_stage.moc"
