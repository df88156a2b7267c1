// Test doubles of the platform services.
#pragma once

#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/SingleInstance.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <utility>

namespace zyvtest {

// A clock the test sets; timers fire when the test advances it.
class FakeClock : public zyv::Clock
{
public:
    QDateTime now() const override { return m_now; }
    qint64 milliseconds() const override { return m_ms; }
    void singleShot(int delayMs, QObject *context, std::function<void()> action) override;

    void setNow(const QDateTime &now) { m_now = now; }
    // Moves the clock on and runs every timer that has come due, in order.
    void advance(qint64 ms);
    int pendingTimers() const { return int(m_timers.size()); }

private:
    struct Timer
    {
        qint64 due;
        QPointer<QObject> context;
        std::function<void()> action;
    };
    QDateTime m_now = QDateTime(QDate(2026, 1, 7), QTime(9, 5, 3));
    qint64 m_ms = 0;
    QList<Timer> m_timers;
};

class FakeUrlOpener : public zyv::UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return accepts;
    }
    QList<QUrl> opened;
    bool accepts = true;
};

// A mail application that takes every draft (or none, while refuses is set),
// recording each, or hands it on to a real one.
class FakeMailComposer : public zyv::MailComposer
{
public:
    void compose(const zyv::MailDraft &draft, QObject *context, Done done) override
    {
        drafts.append(draft);
        if (real)
            real->compose(draft, context, std::move(done));
        else if (hold)
            held = std::move(done);
        else
            done(!refuses);
    }
    // Answers a held draft.
    void answer(bool attached) { std::exchange(held, {})(attached); }
    // While set, drafts wait for answer().
    bool hold = false;
    Done held;
    QList<zyv::MailDraft> drafts;
    bool refuses = false;
    // Where set, the draft goes on to it: the machine's own mail application.
    zyv::MailComposer *real = nullptr;
};

// An update server the test answers by hand: requests are recorded and wait
// for answer(); one never answered stands for a failed request.
class FakeUpdateFetch : public zyv::UpdateFetch
{
public:
    void get(const QUrl &url, QObject *context, Done done) override
    {
        requested.append(url);
        m_context = context;
        m_done = std::move(done);
    }
    // Delivers the body of the pending request; false when none is pending.
    bool answer(const QString &body)
    {
        Done done = std::exchange(m_done, {});
        if (!done || !m_context)
            return false;
        done(body);
        return true;
    }
    QList<QUrl> requested;

private:
    QPointer<QObject> m_context;
    Done m_done;
};

// A home folder of its own, removed with the double; its pictures folder is
// "Pictures" inside it. The desktop names no download folder unless the test
// sets one.
class TempHomeFolder : public zyv::HomeFolder
{
public:
    QString path() const override { return m_dir.path(); }
    QString downloadPath() const override { return downloads; }
    QString downloads;
    QString picturesPath() const override { return m_dir.filePath(QStringLiteral("Pictures")); }

private:
    QTemporaryDir m_dir;
};

// A data folder of its own, empty at first and removed with the double.
class TempDataFolder : public zyv::DataFolder
{
public:
    QString path() const override { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The one-instance rule with the claim the test sets; launch() plays a later
// launch handed to this one.
class FakeSingleInstance : public zyv::SingleInstance
{
public:
    bool lockStands() const override { return outcome != Claim::Held; }
    void holdInBackground() override {}
    Claim claim() override { return outcome; }
    void listen(Launched launched) override { m_launched = std::move(launched); }
    bool listening() const { return bool(m_launched); }
    void launch(const QString &token = {}) const
    {
        if (m_launched)
            m_launched(token);
    }

    Claim outcome = Claim::Held;

private:
    Launched m_launched;
};

// A camera whose next capture gives a fixture photo (by default a plan
// drawing of 1200 x 850), gives a given file, or is cancelled.
class FakeCamera : public zyv::Camera
{
public:
    enum class Answer
    {
        Photo,    // completes with photo(), as a later event
        Cancel,   // the screen is closed without a photo: nothing arrives
        Hold,     // stays open until the test calls complete()
        NoCamera, // the device has none: the capture goes to the fallback
    };

    void capture(QGraphicsScene *stage, QObject *context, Done done) override;

    // Completes a held capture with the current photo.
    void complete();

    // The file the next captures give; made on first use.
    QUrl photo();
    // Makes the next captures give a plan drawing of this size.
    void usePhoto(QSize size);
    // Makes the next captures give this file (for instance one that cannot be decoded).
    void useFile(const QString &path) { m_photo = QUrl::fromLocalFile(path); }
    // Writes a fixture file into the double's folder and gives its path.
    QString writeFixture(const QString &name, const QByteArray &bytes);
    QString folder() const { return m_dir.path(); }

    Answer answer = Answer::Photo;
    int opened = 0;

private:
    QTemporaryDir m_dir;
    QUrl m_photo;
    QPointer<QObject> m_context;
    Done m_done;
};

// A fixture photo: a floor-plan drawing on paper, drawn with QPainter.
QImage planDrawing(QSize size);

// Workers that run each job at once on the calling thread, or, while held,
// keep the jobs until the test runs them, in the order they came.
class FakeWorkers : public zyv::Workers
{
public:
    void run(QObject *context, std::function<void()> work, std::function<void()> done) override;
    // Runs the oldest waiting job; false when none waits.
    bool runNext();
    void runAll();
    int waiting() const { return int(m_jobs.size()); }

    bool hold = false;

private:
    struct Job
    {
        QPointer<QObject> context;
        std::function<void()> work;
        std::function<void()> done;
    };
    QList<Job> m_jobs;
};

// The machine's file calls, each recorded as "call name" with the file's
// name alone ("sync proposal.json.tmp", "rename photo-1.jpg.tmp photo-1.jpg",
// "syncFolder proposal-in-progress"). From the call numbered dieAt on (from
// 0), nothing is done and every call fails, as if the process had been killed
// at that moment.
class RecordingFiles : public zyv::PosixFiles
{
public:
    int create(const QString &path, int &fd) override;
    int write(int fd, const QByteArray &bytes) override;
    int sync(int fd) override;
    int close(int fd) override;
    int rename(const QString &from, const QString &to) override;
    int syncFolder(const QString &folder) override;
    int remove(const QString &path) override;
    int makeFolder(const QString &path) override;

    QStringList calls() const;
    void clear();
    int dieAt = -1;

private:
    // Records the call; false when the process counts as dead.
    bool record(const QString &call);
    mutable QMutex m_mutex;
    QStringList m_calls;
    QHash<int, QString> m_names;
};

// Printers the test lists; a job is drawn into a PDF the test reads, or fails
// with the test's reason.
class FakePrinters : public zyv::Printers
{
public:
    QList<zyv::PrinterEntry> available() override { return printers; }
    std::optional<QString> submit(const zyv::PrintJob &job, const zyv::PrintDrawing &draw) override;

    QList<zyv::PrinterEntry> printers;
    std::optional<QString> failure;
    QMutex mutex; // guards the jobs: submit runs on a worker
    QList<zyv::PrintJob> jobs;
    QList<QByteArray> documents;
};

struct FakePlatform
{
    FakeClock clock;
    FakeUrlOpener urls;
    TempHomeFolder home;
    FakeCamera camera;
    FakeUpdateFetch update;
    FakeWorkers workers;
    TempDataFolder data;
    FakePrinters printers;
    FakeMailComposer mail;
    // Where set, the machine's print system and worker threads instead of the doubles.
    zyv::Printers *realPrinters = nullptr;
    zyv::Workers *realWorkers = nullptr;
    zyv::Platform services()
    {
        return {&clock,  &urls,
                &home,   &camera,
                &update, realWorkers ? realWorkers : &workers,
                &data,   realPrinters ? realPrinters : &printers,
                &mail};
    }
};

} // namespace zyvtest
