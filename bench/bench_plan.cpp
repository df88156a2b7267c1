// Drawing the plan: the placement screen over a camera photo, rendered into an
// image, with 100 icons and 50 walls against the same plan and photo empty;
// and one drag step of an icon (its handler and the repaint it causes, on a
// shown stage view) with 100 icons and 50 walls against the same step with one
// icon. Each pair is interleaved in one run.
#include "BenchStats.h"
#include "app/ProposalApp.h"
#include "platform/Platform.h"
#include "platform/stage/StageView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

constexpr int kPairs = 20;
constexpr int kDragSteps = 40;

class NoUpdateFetch : public UpdateFetch
{
public:
    void get(const QUrl &, QObject *, Done) override {}
};

// Hands back the same photo file at once.
class FileCamera : public Camera
{
public:
    explicit FileCamera(QString path) : m_path(std::move(path)) {}
    void capture(QGraphicsScene *, QObject *context, Done done) override
    {
        QTimer::singleShot(0, context, [done, path = m_path] { done(QUrl::fromLocalFile(path)); });
    }

private:
    QString m_path;
};

// A camera photo of a drawing, 4000 x 3000 with grain.
QString writePhoto(const QTemporaryDir &dir)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(QColor(236, 232, 222));
    QPainter p(&image);
    p.setPen(QPen(QColor(40, 40, 48), 10));
    QRandomGenerator rng(3);
    for (int i = 0; i < 80; ++i)
        p.drawLine(QPointF(rng.bounded(4000), rng.bounded(3000)),
                   QPointF(rng.bounded(4000), rng.bounded(3000)));
    p.end();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(rng.bounded(13)) - 6;
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + n, 255), qBound(0, qGreen(c) + n, 255),
                           qBound(0, qBlue(c) + n, 255));
        }
    }
    const QString path = dir.filePath(u"plan.jpg"_s);
    image.save(path, "JPEG", 90);
    return path;
}

// The application on the placement screen, its photo decoded, with the given
// walls and icons.
class Plan
{
public:
    // ruler: the free ruler's length for 10 m, in stage pixels; 0 leaves it as laid out.
    Plan(const QString &photo, int walls, int icons, qreal ruler, bool onCover = false)
        : m_camera(photo)
    {
        Platform services = m_platform.services();
        services.update = &m_noUpdate;
        services.camera = &m_camera;
        // Nothing kept by a real run is offered to the measured plan.
        services.data = nullptr;
        app = std::make_unique<ProposalApp>(services);
        view = std::make_unique<StageView>(app->scene());
        QObject::connect(view.get(), &StageView::firstShown, app.get(), &ProposalApp::startUp);
        view->resize(kStageWidth, kStageHeight);
        view->show();
        while (!app->isStarted())
            QCoreApplication::processEvents();
        if (onCover) {
            settle();
            return;
        }

        emit app->clip(u"page00Hyousi"_s)->tapped({});
        press(u"page01Top/newFileBtn"_s);
        app->input(u"page02Registration/clientNameTB"_s)->setText(u"ベンチ商事"_s);
        press(u"page02Registration/RegistrationOKBtn"_s);
        press(u"page03Ceil/ceilLowBtn"_s);
        press(u"page04Zumen/zumenOtherBtn"_s);
        press(u"page07CameraStart/cameraStartBtn"_s);
        QElapsedTimer waited;
        waited.start();
        while (!app->photoHolder() && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
        press(u"page10PosFit/PosOKBtn"_s);
        if (ruler > 0) {
            app->node(u"RBall"_s)->setX(app->node(u"LBall"_s)->x() + ruler);
            app->SliderBallMove();
        }
        press(u"page11FreeShukushaku/FreeShukushakuOKBtn"_s);
        if (walls > 100)
            traceWalk(walls);
        else if (walls > 0)
            traceComb(walls);
        else
            app->node(u"container1"_s)->setVisible(false); // nothing traced, nothing open
        press(u"page12WallLine/wallLineOKBtn"_s);
        for (int k = 0; k < icons; ++k)
            addIcon(k);
        settle();
    }

    // The whole stage into an image, as an exported page is made.
    void render(QImage &image) const
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        app->scene()->render(&painter, QRectF(0, 0, kStageWidth, kStageHeight),
                             QRectF(0, 0, kStageWidth, kStageHeight));
    }

    // A full repaint of the shown view, painted and handed to the window.
    double repaint() const
    {
        QElapsedTimer timer;
        timer.start();
        view->viewport()->repaint();
        return timer.nsecsElapsed() / 1e6;
    }

    // Holds the first icon; each step moves it by a few pixels and waits for
    // the view's repaint.
    void grab()
    {
        m_held = firstIcon();
        m_at = m_held->scenePos();
        emit m_held->pressed(m_at);
        settle();
    }
    double dragStep(int step)
    {
        m_at += QPointF(step % 2 ? -3 : 3, step % 4 < 2 ? 2 : -2);
        QElapsedTimer timer;
        timer.start();
        const int before = m_paints;
        emit m_held->moved(m_at);
        while (m_paints == before && timer.elapsed() < 2000)
            QCoreApplication::processEvents();
        return timer.nsecsElapsed() / 1e6;
    }

    void countPaints()
    {
        struct Counter : QObject
        {
            int *paints;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++*paints;
                return false;
            }
        };
        auto *counter = new Counter;
        counter->paints = &m_paints;
        counter->setParent(view->viewport());
        view->viewport()->installEventFilter(counter);
    }

    std::unique_ptr<ProposalApp> app;
    std::unique_ptr<StageView> view;

private:
    void press(const QString &path) { emit app->clip(path)->pressed({}); }

    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // A closed outline with a toothed top edge: corners - 1 walls and the closing one.
    void traceComb(int walls)
    {
        QList<QPointF> corners;
        const int teeth = walls - 2;
        for (int j = 0; j < teeth / 2; ++j) {
            const qreal x = 120 + 40 * j;
            corners << (j % 2 ? QPointF(x, 260) : QPointF(x, 150))
                    << (j % 2 ? QPointF(x, 150) : QPointF(x, 260));
        }
        corners << QPointF(120 + 40 * (teeth / 2), 620) << QPointF(120, 620) << corners.first();
        for (const QPointF &c : corners)
            app->addCorner(c);
    }

    // A closed outline of about `walls` corners, each wall one step of the
    // tracing grid's snap (40 px): back and forth over the plan by rows, then
    // by columns, as a long retraced outline is tapped.
    void traceWalk(int walls)
    {
        constexpr int kColumns = 22, kRows = 12;
        const auto at = [](int column, int row) {
            return QPointF(160 + 40 * column, 150 + 40 * row);
        };
        QList<QPointF> corners{QPointF(60, 90)};
        for (int pass = 0; corners.size() < walls; ++pass) {
            const bool byRows = pass % 2 == 0;
            const int lines = byRows ? kRows : kColumns, steps = byRows ? kColumns : kRows;
            for (int l = 0; l < lines && corners.size() < walls; ++l)
                for (int k = 0; k < steps && corners.size() < walls; ++k) {
                    const int along = l % 2 ? steps - 1 - k : k;
                    corners << (byRows ? at(along, l) : at(l, along));
                }
        }
        corners << corners.first();
        for (const QPointF &c : corners)
            app->addCorner(c);
    }

    void addIcon(int k)
    {
        // Fans and air-conditioners of every kind, spread over the plan, some turned.
        const int kind13 = k % 13;
        if (kind13 < 8)
            emit app
                ->clip(u"page13Haichi/"_s + ProposalApp::rowName(u"addAir"_s, kind13 + 1) +
                       u"Btn"_s)
                ->released({});
        else
            emit app
                ->clip(u"page13Haichi/"_s + ProposalApp::rowName(u"addPac"_s, kind13 - 7) +
                       u"Btn"_s)
                ->released({});
        Clip *icon =
            kind13 < 8 ? app->myAirArr[kind13 + 1].last() : app->myPacArr[kind13 - 7].last();
        icon->setPos(160 + (k % 10) * 92, 300 + (k / 10) * 30);
        icon->setRotation((k % 4) * 90 - (k % 4 == 3 ? 360 : 0));
        if (kind13 < 8)
            app->place(icon);
    }

    Clip *firstIcon() const
    {
        for (int kind = 1; kind <= 8; ++kind)
            if (!app->myAirArr[kind].isEmpty())
                return app->myAirArr[kind].first();
        return nullptr;
    }

    QtPlatform m_platform;
    NoUpdateFetch m_noUpdate;
    FileCamera m_camera;
    Clip *m_held = nullptr;
    QPointF m_at;
    int m_paints = 0;
};

} // namespace

// A full repaint of the shown stage view against rendering the same scene
// into an image, interleaved.
void benchRepaint(Plan &plan, const QString &what)
{
    QImage image(kStageWidth, kStageHeight, QImage::Format_RGB32);
    plan.render(image);
    plan.repaint();
    QList<double> viewMs, imageMs;
    for (int i = 0; i < kPairs; ++i)
        for (int k = 0; k < 2; ++k) {
            if ((i + k) % 2) {
                QElapsedTimer timer;
                timer.start();
                plan.render(image);
                imageMs.append(timer.nsecsElapsed() / 1e6);
            } else {
                viewMs.append(plan.repaint());
            }
        }
    zyvbench::printFigure(u"repaint (%1): a full repaint of the shown stage view, against "
                          u"rendering the same scene into an image"_s.arg(what),
                          viewMs, imageMs, "ms", u"≤ 2"_s);
}

// A long outline against the empty plan, both rendered into an image.
bool benchOutline(const QString &photo, Plan &empty)
{
    constexpr int kCorners = 1000;
    Plan outline(photo, kCorners, 0, 0);
    if (outline.app->spriteArr.size() < kCorners) {
        std::fprintf(stderr, "the outline was not traced as meant\n");
        return false;
    }
    QImage image(kStageWidth, kStageHeight, QImage::Format_RGB32);
    outline.render(image);
    if (qEnvironmentVariableIsSet("ZYV_BENCH_SHOT"))
        image.save(qEnvironmentVariable("ZYV_BENCH_SHOT") + u"-outline.png"_s);
    empty.render(image);
    QList<double> outlineMs, emptyMs;
    for (int i = 0; i < kPairs; ++i)
        for (int k = 0; k < 2; ++k) {
            Plan &plan = (i + k) % 2 ? empty : outline;
            QElapsedTimer timer;
            timer.start();
            plan.render(image);
            ((i + k) % 2 ? emptyMs : outlineMs).append(timer.nsecsElapsed() / 1e6);
        }
    zyvbench::printFigure(u"plan: rendering the placement screen with a 1 000-corner outline "
                          u"over the photo, against the same plan empty"_s,
                          outlineMs, emptyMs, "ms", u"≤ 2"_s);
    return true;
}

// Both figures at one scale of the plan.
bool benchScale(const QString &photo, qreal ruler, const QString &scale)
{
    Plan full(photo, 50, 100, ruler);
    Plan empty(photo, 0, 0, ruler);
    Plan one(photo, 0, 1, ruler);
    if (full.app->spriteArr.size() < 50 || full.app->PacZYVCnt != 100 || empty.app->PacZYVCnt ||
        one.app->PacZYVCnt != 1 || !full.app->photoHolder() || !empty.app->photoHolder()) {
        std::fprintf(stderr, "the plans were not built as meant\n");
        return false;
    }

    QImage image(kStageWidth, kStageHeight, QImage::Format_RGB32);
    full.render(image);
    // ZYV_BENCH_SHOT=path keeps the full plan as rendered (path-0.png, path-330.png).
    if (qEnvironmentVariableIsSet("ZYV_BENCH_SHOT"))
        image.save(qEnvironmentVariable("ZYV_BENCH_SHOT") + u"-%1.png"_s.arg(int(ruler)));
    empty.render(image);
    QList<double> fullMs, emptyMs;
    for (int i = 0; i < kPairs; ++i)
        for (int k = 0; k < 2; ++k) {
            Plan &plan = (i + k) % 2 ? empty : full;
            QElapsedTimer timer;
            timer.start();
            plan.render(image);
            ((i + k) % 2 ? emptyMs : fullMs).append(timer.nsecsElapsed() / 1e6);
        }
    zyvbench::printFigure(u"plan (%1): rendering the placement screen with 100 icons and 50 "
                          u"walls over the photo, against the same plan empty"_s.arg(scale),
                          fullMs, emptyMs, "ms", u"≤ 2"_s);
    if (ruler == 0) {
        Plan cover(photo, 0, 0, 0, true);
        benchRepaint(cover, u"the cover"_s);
        benchRepaint(empty, u"the empty plan"_s);
        benchRepaint(full, u"100 icons and 50 walls"_s);
        if (!benchOutline(photo, empty))
            return false;
    }

    full.countPaints();
    one.countPaints();
    full.grab();
    one.grab();
    full.dragStep(0);
    one.dragStep(0);
    QList<double> fullDrag, oneDrag;
    for (int i = 0; i < kDragSteps; ++i)
        for (int k = 0; k < 2; ++k) {
            const bool isFull = (i + k) % 2 == 0;
            (isFull ? fullDrag : oneDrag).append((isFull ? full : one).dragStep(i + 1));
        }
    zyvbench::printFigure(u"plan (%1): one drag step of an icon and its repaint with 100 icons "
                          u"and 50 walls, against the same with one icon"_s.arg(scale),
                          fullDrag, oneDrag, "ms", u"≤ 2"_s);
    return true;
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QString photo = writePhoto(dir);
    // As the free ruler is laid out (10 m = 110 px), and over a room about
    // 27 m wide (10 m = 330 px), where the icons and their airflow are three
    // times as large.
    if (!benchScale(photo, 0, u"10 m = 110 px"_s) || !benchScale(photo, 330, u"10 m = 330 px"_s))
        return 1;
    return 0;
}
