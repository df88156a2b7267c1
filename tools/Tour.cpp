/*
 * Drives the application through its fixture and writes the stage to PNG files along the way.
 * Steps on a named control go through reachable() first, then to the fixture or its driver; steps
 * on a point go straight to the driver. Problems do not stop the tour: fault() prints and counts
 * them, and the caller reads the total at the end.
 */
#include "Tour.h"

#include "PlanSteps.h"
#include "platform/stage/StageView.h"

#include <QDir>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <cstdio>

namespace zyv::tools {

// m_work is read from the fixture's platform, so m_fixture must stay declared before it.
Tour::Tour(const QString &folder, const std::function<void(zyvtest::FakePlatform &)> &prepare)
    : m_fixture(prepare), m_folder(folder), m_work(m_fixture.platform().camera.folder())
{
}

void Tour::shot(const QString &name, qreal scale)
{
    QImage image(QSize(kStageWidth, kStageHeight) * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    app().scene()->render(&painter, QRectF(QPointF(0, 0), image.size()),
                          QRectF(0, 0, kStageWidth, kStageHeight));
    painter.end();
    const QString path = QDir(m_folder).filePath(name + QStringLiteral(".png"));
    if (!image.save(path))
        fault(QStringLiteral("could not write ") + path);
    else
        std::printf("%s\n", qPrintable(path));
}

bool Tour::reachable(const QString &path)
{
    QGraphicsObject *item = app().node(path);
    if (!item) {
        fault(QStringLiteral("no control ") + path);
        return false;
    }
    // A control centred at or beyond the right edge of the stage counts as off screen. That is
    // only noted: the step still goes ahead, and a missing control alone stops it.
    if (!item->isVisible() || item->mapToScene(item->boundingRect().center()).x() >= kStageWidth)
        fault(QStringLiteral("not on the screen: ") + path);
    return true;
}

void Tour::tap(const QString &path)
{
    if (reachable(path))
        m_fixture.tap(path);
}

void Tour::tapAt(QPointF stagePos)
{
    driver().tapAt(stagePos);
}

void Tour::pick(const QString &path, int row)
{
    if (reachable(path))
        m_fixture.pick(path, row);
}

void Tour::type(const QString &path, const QString &text)
{
    if (reachable(path))
        m_fixture.type(path, text);
}

void Tour::clear(const QString &path)
{
    if (reachable(path))
        driver().clear(app().input(path));
}

void Tour::retype(const QString &path, const QString &text)
{
    // A missing input counts two faults, one from each call.
    clear(path);
    type(path, text);
}

void Tour::drag(QPointF from, QPointF to)
{
    driver().pressAt(from);
    // Held 300 ms on the platform's clock before moving, against 50 in quickTap().
    platform().clock.advance(300);
    // Moves in quarters: from x 100 to 500 the finger passes 200, 300 and 400 before it reaches
    // 500.
    for (int step = 1; step <= 4; ++step)
        driver().moveTo(from + (to - from) * step / 4);
    driver().releaseAt(to);
    platform().clock.advance(1000);
}

void Tour::quickTap(QPointF at)
{
    driver().pressAt(at);
    platform().clock.advance(50);
    driver().releaseAt(at);
    platform().clock.advance(1000);
}

void Tour::waitForPhoto()
{
    if (!zyvtest::waitForPhoto(m_fixture))
        fault(QStringLiteral("the photo did not decode"));
}

void Tour::expectShown(const QString &panel)
{
    QGraphicsObject *item = app().node(panel);
    // The x must be exactly 0, so a visible panel standing elsewhere counts as not shown.
    if (!item || item->x() != 0 || !item->isVisible())
        fault(QStringLiteral("%1 is not shown; shown: %2")
                  .arg(panel, m_fixture.shownAmong(ProposalApp::screenPanels()).join(u", ")));
}

void Tour::panelShot(const QString &panel, const QString &name)
{
    expectShown(panel);
    // Written even after a fault, so the picture shows what stood there instead.
    shot(name);
}

void Tour::errorShot(const QString &name)
{
    panelShot(QStringLiteral("errorMsgWindow"), name);
    tap(QStringLiteral("errorMsgWindow/BtnErrorOK"));
}

void Tour::fault(const QString &what)
{
    ++m_faults;
    std::fprintf(stderr, "render-screens: %s\n", qPrintable(what));
}

QRectF roomRectangle(ProposalApp &app)
{
    QGraphicsObject *layer = app.containerAreaSq;
    // The children's bounds are in the layer's own coordinates; mapped to the scene they suit
    // tapAt() and drag().
    return layer->mapRectToScene(layer->childrenBoundingRect());
}

} // namespace zyv::tools
