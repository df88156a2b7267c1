/*
 * Replaces time, workers, camera, printers and file calls with versions that a test controls and
 * can read back. The clock and the workers queue callbacks and run them on the caller's thread,
 * dropping a callback whose context object has gone. The printers draw each job into a PDF in
 * memory, and the camera hands out drawn floor plans. The file double passes calls on to the real
 * file system until a chosen call, from which it only reports errors. Records that worker threads
 * may touch are guarded by mutexes.
 */
#include "Doubles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cerrno>

namespace zyvtest {

// The job is recorded before the outcome is known, so jobs can hold more entries than documents.
// The lock is released while drawing, so a test can read the records meanwhile. An empty result
// means success.
std::optional<QString> FakePrinters::submit(const zyv::PrintJob &job, const zyv::PrintDrawing &draw)
{
    {
        QMutexLocker lock(&mutex);
        jobs.append(job);
    }
    if (failure)
        return failure;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(job.layout);
    // At 72 dots per inch one device unit is one point.
    writer.setResolution(72);
    if (!draw(writer))
        return QStringLiteral("drawing failed");
    QMutexLocker lock(&mutex);
    documents.append(bytes);
    return std::nullopt;
}

// The due time counts from the fake time, so even a delay of 0 waits for the next advance().
void FakeClock::singleShot(int delayMs, QObject *context, std::function<void()> action)
{
    m_timers.append({m_ms + delayMs, context, std::move(action)});
}

// Searches anew after each action, because an action may start timers. From 0, advance(1000) runs
// a timer due at 300; if that starts one of 500, it runs too, at 800, while one of 800 would be
// due at 1100 and stays. Timers due together run in the order they were started. The date that
// now() gives does not move.
void FakeClock::advance(qint64 ms)
{
    const qint64 target = m_ms + ms;
    for (;;) {
        auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                     [](const Timer &a, const Timer &b) { return a.due < b.due; });
        if (next == m_timers.end() || next->due > target)
            break;
        // Copied and removed before it runs, since an action that adds a timer may move the list's
        // storage.
        Timer timer = *next;
        m_timers.erase(next);
        // The clock stands at the due time during the action, so new delays count from there and
        // not from the target.
        m_ms = timer.due;
        if (timer.context)
            timer.action();
    }
    m_ms = target;
}

// When not held, this also runs jobs left waiting from an earlier hold, oldest first.
void FakeWorkers::run(QObject *context, std::function<void()> work, std::function<void()> done)
{
    m_jobs.append({context, std::move(work), std::move(done)});
    if (!hold)
        runAll();
}

bool FakeWorkers::runNext()
{
    if (m_jobs.isEmpty())
        return false;
    // Taken off the list first, so a job that itself calls run() is not started twice.
    Job job = m_jobs.takeFirst();
    job.work();
    // Checked after the work: the work runs even when its context has gone, and only the
    // completion is dropped.
    if (job.context)
        job.done();
    return true;
}

void FakeWorkers::runAll()
{
    while (runNext()) {
    }
}

// A new capture replaces the callback of one still open. Photo answers through the event loop, so
// nothing arrives before capture() has returned; Hold keeps the callback for complete(). The
// fallback takes the callback away, so a later complete() does nothing.
void FakeCamera::capture(QGraphicsScene *, QObject *context, Done done)
{
    ++opened;
    m_context = context;
    m_done = std::move(done);
    if (answer == Answer::Photo)
        QMetaObject::invokeMethod(
            context, [this] { complete(); }, Qt::QueuedConnection);
    else if (answer == Answer::Cancel)
        m_done = {};
    else if (answer == Answer::NoCamera)
        useFallback(context, std::exchange(m_done, {}));
}

void FakeCamera::complete()
{
    // Emptied before the call, so that the callback can start another capture without losing its
    // own callback.
    Done done = std::exchange(m_done, {});
    if (done && m_context)
        done(photo());
}

QUrl FakeCamera::photo()
{
    if (m_photo.isEmpty())
        usePhoto(QSize(1200, 850));
    return m_photo;
}

void FakeCamera::usePhoto(QSize size)
{
    // The size is part of the name, as in plan-1200x850.jpg, so a drawing of one size is made once
    // and then reused.
    const QString path =
        QDir(m_dir.path())
            .filePath(QStringLiteral("plan-%1x%2.jpg").arg(size.width()).arg(size.height()));
    if (!QFile::exists(path))
        planDrawing(size).save(path, "JPEG", 85);
    m_photo = QUrl::fromLocalFile(path);
}

QString FakeCamera::writeFixture(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(m_dir.path()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QImage planDrawing(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xF1, 0xE8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // One unit is a hundredth of the shorter side, so lines and text scale with the picture. At
    // 1200 x 850 it is 8.5 pixels: the sheet starts at 34 and measures 1132 x 782.
    const qreal u = std::min(size.width(), size.height()) / 100.0;
    const QRectF sheet(4 * u, 4 * u, size.width() - 8 * u, size.height() - 8 * u);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 0.4 * u));
    p.drawRect(sheet);
    // Outer walls of an L-shaped office with a store room.
    QPolygonF walls;
    // Turns fractions of the sheet into pixels: at that size, at(0.12, 0.14) is about (169.8,
    // 143.5).
    const auto at = [&](qreal fx, qreal fy) {
        return QPointF(sheet.left() + fx * sheet.width(), sheet.top() + fy * sheet.height());
    };
    walls << at(0.12, 0.14) << at(0.78, 0.14) << at(0.78, 0.52) << at(0.9, 0.52) << at(0.9, 0.86)
          << at(0.12, 0.86);
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.2 * u, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(walls);
    p.setPen(QPen(QColor(0x22, 0x22, 0x22), 0.6 * u));
    p.drawLine(at(0.5, 0.14), at(0.5, 0.42));
    p.drawLine(at(0.5, 0.42), at(0.62, 0.42));
    // Desks and a dimension line.
    p.setPen(QPen(QColor(0x66, 0x66, 0x66), 0.3 * u));
    // Four desks 0.09 wide at steps of 0.13, which leaves gaps of 0.04 of the sheet's width.
    for (int k = 0; k < 4; ++k)
        p.drawRect(
            QRectF(at(0.18 + k * 0.13, 0.6), QSizeF(0.09 * sheet.width(), 0.1 * sheet.height())));
    p.drawLine(at(0.12, 0.93), at(0.78, 0.93));
    p.drawLine(at(0.12, 0.91), at(0.12, 0.95));
    p.drawLine(at(0.78, 0.91), at(0.78, 0.95));
    QFont font;
    font.setPixelSize(int(2.6 * u));
    p.setFont(font);
    p.setPen(QColor(0x22, 0x22, 0x22));
    p.drawText(QRectF(at(0.12, 0.9), at(0.78, 0.93)), Qt::AlignCenter, QStringLiteral("12000"));
    p.drawText(QRectF(at(0.2, 0.24), at(0.45, 0.34)), Qt::AlignCenter, QStringLiteral("事務所"));
    p.drawText(QRectF(at(0.55, 0.2), at(0.75, 0.3)), Qt::AlignCenter, QStringLiteral("倉庫"));
    p.drawText(QRectF(at(0.66, 0.88), at(0.96, 0.96)), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("平面図 S=1/100"));
    return image;
}

using namespace Qt::StringLiterals;

namespace {

QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

// The call is added before the comparison. With dieAt 2, calls 0 and 1 pass, and the third makes
// the size 3 and fails. Failed calls are recorded too, and a negative dieAt lets each call
// through.
bool RecordingFiles::record(const QString &call)
{
    QMutexLocker lock(&m_mutex);
    m_calls.append(call);
    return dieAt < 0 || m_calls.size() <= dieAt;
}

int RecordingFiles::create(const QString &path, int &fd)
{
    if (!record(u"create "_s + nameOf(path)))
        return EIO;
    const int error = PosixFiles::create(path, fd);
    if (!error) {
        // Later calls know only the descriptor, so the name is kept under it, and only when the
        // file was really opened.
        QMutexLocker lock(&m_mutex);
        m_names.insert(fd, nameOf(path));
    }
    return error;
}

// The name is read in a block of its own because record() takes the same mutex, which is not
// recursive; holding it across the call would deadlock.
int RecordingFiles::write(int fd, const QByteArray &bytes)
{
    QString name;
    {
        QMutexLocker lock(&m_mutex);
        name = m_names.value(fd);
    }
    return record(u"write "_s + name) ? PosixFiles::write(fd, bytes) : EIO;
}

int RecordingFiles::sync(int fd)
{
    QString name;
    {
        QMutexLocker lock(&m_mutex);
        name = m_names.value(fd);
    }
    return record(u"sync "_s + name) ? PosixFiles::sync(fd) : EIO;
}

int RecordingFiles::close(int fd)
{
    QString name;
    {
        QMutexLocker lock(&m_mutex);
        // Removed before the real close: once closed, the number may be given to another file,
        // whose name must not be lost.
        name = m_names.take(fd);
    }
    // A killed process's descriptors are closed all the same.
    const int error = PosixFiles::close(fd);
    return record(u"close "_s + name) ? error : EIO;
}

int RecordingFiles::rename(const QString &from, const QString &to)
{
    return record(u"rename "_s + nameOf(from) + u' ' + nameOf(to)) ? PosixFiles::rename(from, to)
                                                                   : EIO;
}

int RecordingFiles::syncFolder(const QString &folder)
{
    return record(u"syncFolder "_s + nameOf(folder)) ? PosixFiles::syncFolder(folder) : EIO;
}

int RecordingFiles::remove(const QString &path)
{
    return record(u"remove "_s + nameOf(path)) ? PosixFiles::remove(path) : EIO;
}

int RecordingFiles::makeFolder(const QString &path)
{
    return record(u"makeFolder "_s + nameOf(path)) ? PosixFiles::makeFolder(path) : EIO;
}

QStringList RecordingFiles::calls() const
{
    QMutexLocker lock(&m_mutex);
    return m_calls;
}

// dieAt counts from the last clear, so numbering starts again at 0 and calls that had begun to
// fail can pass again.
void RecordingFiles::clear()
{
    QMutexLocker lock(&m_mutex);
    m_calls.clear();
}

} // namespace zyvtest
