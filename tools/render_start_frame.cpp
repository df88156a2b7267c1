// Build tool: renders the stage as start-up leaves it (the cover with the
// elements in front of it) into a raw RGB32 image of 1280 x 752, which the
// application paints as its first frame before the stage is built.
// Usage: render-start-frame <output file>
#include "app/ProposalApp.h"
#include "design/Theme.h"
#include "platform/Platform.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>

using namespace zyv;

namespace {

// The build asks no server for updates.
class NoUpdateFetch : public UpdateFetch
{
public:
    void get(const QUrl &, QObject *, Done) override {}
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render-start-frame <output file>\n");
        return 2;
    }
    QApplication::setFont(theme::font(theme::kBody));
    QtPlatform platform;
    Platform services = platform.services();
    NoUpdateFetch noUpdate;
    services.update = &noUpdate;
    // The frame is the bare cover: no work kept on the building machine shows in it.
    services.data = nullptr;
    ProposalApp app(services);
    app.startUp();

    QImage frame(kStageWidth, kStageHeight, QImage::Format_RGB32);
    frame.fill(Qt::white);
    {
        // The stage view's own hints.
        QPainter painter(&frame);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        app.scene()->render(&painter, QRectF(0, 0, kStageWidth, kStageHeight),
                            QRectF(0, 0, kStageWidth, kStageHeight));
    }
    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char *>(frame.constBits()), frame.sizeInBytes()) !=
            frame.sizeInBytes() ||
        !out.commit()) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
