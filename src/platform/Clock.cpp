#include "platform/Clock.h"

#include <QTimer>

namespace zyv {

QtClock::QtClock()
{
    m_elapsed.start();
}

QDateTime QtClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 QtClock::milliseconds() const
{
    // Monotonic: a change of the system time must not turn a tap into a hold.
    return m_elapsed.elapsed();
}

void QtClock::singleShot(int delayMs, QObject *context, std::function<void()> action)
{
    QTimer::singleShot(delayMs, context, std::move(action));
}

} // namespace zyv
