// Local time, a millisecond clock and one-shot timers.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <functional>

namespace zyv {

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds from an arbitrary start; only differences matter.
    virtual qint64 milliseconds() const = 0;
    // Runs the action once after the delay, unless the context is gone by then.
    virtual void singleShot(int delayMs, QObject *context, std::function<void()> action) = 0;
};

class QtClock : public Clock
{
public:
    QtClock();
    QDateTime now() const override;
    qint64 milliseconds() const override;
    void singleShot(int delayMs, QObject *context, std::function<void()> action) override;

private:
    QElapsedTimer m_elapsed;
};

} // namespace zyv
