// Reading a 12-megapixel camera photo (4000 x 3000, photographic detail,
// quality 90), plain and turned by its EXIF orientation, to the held photo:
// ours (readPhoto) against reading it whole and smoothly scaling it to the same
// held size. Time is measured in this process, the two interleaved; the peak
// memory that a decode adds is measured in a fresh child process per decode.
#include "BenchStats.h"
#include "plan/PhotoDecoder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPairs = 12;

// A photo of a drawing on a desk: paper with lines and text under uneven
// light, lens blur and sensor noise, so that it compresses like a photo.
QImage photographicImage()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(QColor(120, 105, 90));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(236, 232, 222));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{{300, 220}, {3720, 160}, {3820, 2850}, {180, 2790}});
        QRandomGenerator rng(7);
        p.setPen(QPen(QColor(40, 40, 48), 9));
        for (int i = 0; i < 60; ++i) {
            const QPointF a(400 + rng.bounded(3200), 300 + rng.bounded(2400));
            const QPointF b = rng.bounded(2) ? QPointF(a.x() + rng.bounded(900), a.y())
                                             : QPointF(a.x(), a.y() + rng.bounded(700));
            p.drawLine(a, b);
        }
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(46);
        p.setFont(font);
        p.setPen(QColor(30, 30, 40));
        for (int i = 0; i < 120; ++i)
            p.drawText(QPointF(420 + rng.bounded(3000), 360 + rng.bounded(2300)),
                       u"W%1 D%2 会議室 %3"_s.arg(rng.bounded(9000)).arg(rng.bounded(9000)).arg(i));
    }
    // A little lens blur, then light falling off towards the corners, and grain.
    image = image.scaled(2000, 1500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .scaled(4000, 3000, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QRandomGenerator grain(11);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double dy = (y - 1500.0) / 1500.0;
        for (int x = 0; x < image.width(); ++x) {
            const double dx = (x - 2000.0) / 2000.0;
            const double light = 1.0 - 0.28 * (dx * dx + dy * dy);
            const int n = int(grain.bounded(17)) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(int(qRed(c) * light) + n, 0, 255),
                           std::clamp(int(qGreen(c) * light) + n, 0, 255),
                           std::clamp(int(qBlue(c) * light) + n, 0, 255));
        }
    }
    return image;
}

// The camera's JPEG with an EXIF orientation of 6: held upright, turned by 90.
QByteArray withOrientation6(QByteArray jpeg)
{
    const QByteArray exif =
        QByteArray("Exif\0\0", 6) +
        QByteArray::fromHex("4d4d002a00000008000101120003000000010006000000000000");
    QByteArray segment = QByteArray::fromHex("ffe1");
    segment.append(char((exif.size() + 2) >> 8));
    segment.append(char((exif.size() + 2) & 0xff));
    jpeg.insert(2, segment + exif);
    return jpeg;
}

QImage readOurs(const QString &path)
{
    return zyv::readPhoto(path).image;
}

// Read whole, then smoothly scaled to the size we hold.
QImage readBaseline(const QString &path, QSize held)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read().scaled(held, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

qint64 statusKiB(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

// In the child: the resident memory that one decode adds at its peak, in MiB.
int measurePeak(const QString &which, const QString &path, QSize held)
{
    // The reader's plugin and the decoder's library are loaded before measuring.
    QImageReader(path).size();
    QFile clear(u"/proc/self/clear_refs"_s);
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return 1;
    clear.close();
    const qint64 before = statusKiB("VmRSS:");
    const QImage image = which == u"ours"_s ? readOurs(path) : readBaseline(path, held);
    const qint64 peak = statusKiB("VmHWM:");
    if (image.isNull() || before < 0 || peak < 0)
        return 1;
    std::printf("%.3f\n", (peak - before) / 1024.0);
    return 0;
}

double peakInChild(const QString &which, const QString &path, QSize held)
{
    QProcess child;
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(
        QCoreApplication::applicationFilePath(),
        {u"--peak"_s, which, path, QString::number(held.width()), QString::number(held.height())});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble();
}

bool benchPhoto(const QString &label, const QString &fileSize, const QString &path)
{
    const QSize held = readOurs(path).size();
    readBaseline(path, held);
    QList<double> oursMs, baseMs, oursMiB, baseMiB;
    for (int i = 0; i < kPairs; ++i) {
        for (int k = 0; k < 2; ++k) {
            const bool ours = (i + k) % 2 == 0;
            QElapsedTimer timer;
            timer.start();
            const QImage image = ours ? readOurs(path) : readBaseline(path, held);
            const double ms = timer.nsecsElapsed() / 1e6;
            if (image.size() != held)
                return false;
            (ours ? oursMs : baseMs).append(ms);
        }
    }
    for (int i = 0; i < kPairs; ++i) {
        for (int k = 0; k < 2; ++k) {
            const bool ours = (i + k) % 2 == 0;
            const double mib = peakInChild(ours ? u"ours"_s : u"baseline"_s, path, held);
            if (mib < 0)
                return false;
            (ours ? oursMiB : baseMiB).append(mib);
        }
    }
    const QString size = u"%1 x %2"_s.arg(held.width()).arg(held.height());
    zyvbench::printFigure(
        u"photo, %1: 4000 x 3000 JPEG (%2) to the held %3, time"_s.arg(label, fileSize, size),
        oursMs, baseMs, "ms", u"≤ 0.6"_s);
    zyvbench::printFigure(u"photo, %1: the same, peak memory added during the decode"_s.arg(label),
                          oursMiB, baseMiB, "MiB", u"≤ 0.3"_s);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 6 && args[1] == u"--peak"_s)
        return measurePeak(args[2], args[3], QSize(args[4].toInt(), args[5].toInt()));

    QTemporaryDir dir;
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!photographicImage().save(&buffer, "JPEG", 90))
            return 1;
    }
    const QString plain = dir.filePath(u"plain.jpg"_s);
    const QString turned = dir.filePath(u"turned.jpg"_s);
    QFile a(plain), b(turned);
    if (!a.open(QIODevice::WriteOnly) || a.write(jpeg) != jpeg.size() ||
        !b.open(QIODevice::WriteOnly) || b.write(withOrientation6(jpeg)) < jpeg.size())
        return 1;
    a.close();
    b.close();
    const QString size = u"%1 MB"_s.arg(jpeg.size() / 1e6, 0, 'f', 1);
    if (!benchPhoto(u"plain"_s, size, plain) || !benchPhoto(u"EXIF-turned"_s, size, turned)) {
        std::fprintf(stderr, "a decode failed\n");
        return 1;
    }
    return 0;
}
