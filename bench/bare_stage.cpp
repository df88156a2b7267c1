// The floor for start-up: a bare program that shows a 1280 x 752 graphics view
// with one item, writes "frame" on its first painted frame and leaves. Built
// twice: with Qt Widgets alone, and linked with the application's Qt libraries.
#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <cstdio>
#include <unistd.h>

#ifdef ZYV_BARE_LINK_ALL
#include <QCamera>
#include <QNetworkAccessManager>
#include <QVideoWidget>

#endif

namespace {

class View : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QGraphicsView::paintEvent(event);
        std::fputs("frame\n", stdout);
        std::fflush(stdout);
        _exit(0);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef ZYV_BARE_LINK_ALL
    // Never taken (no arguments are passed), but the linker must keep every Qt
    // library that the application loads at start. Svg and Concurrent leave
    // nothing to load in the application.
    if (argc > 99) {
        QNetworkAccessManager network;
        QCamera camera;
        QVideoWidget video;
    }
#endif
    QGraphicsScene scene(0, 0, 1280, 752);
    scene.addRect(QRectF(100, 100, 400, 300), QPen(Qt::black), QBrush(QColor(30, 60, 120)));
    View view(&scene);
    view.setRenderHints(QPainter::Antialiasing);
    view.resize(1280, 752);
    view.show();
    return app.exec();
}
