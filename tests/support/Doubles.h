// Test doubles of the platform services.
#pragma once

#include "platform/Platform.h"

#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <QUrl>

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

// A home folder of its own, removed with the double.
class TempHomeFolder : public zyv::HomeFolder
{
public:
    QString path() const override { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

struct FakePlatform
{
    FakeClock clock;
    FakeUrlOpener urls;
    TempHomeFolder home;
    zyv::Platform services() { return {&clock, &urls, &home}; }
};

} // namespace zyvtest
