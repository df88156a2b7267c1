#include "platform/Clock.h"

#include <QTimer>

namespace zyv {

QtClock::QtClock() : m_start(QDateTime::currentMSecsSinceEpoch()) {}

QDateTime QtClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 QtClock::milliseconds() const
{
    return QDateTime::currentMSecsSinceEpoch() - m_start;
}

void QtClock::singleShot(int delayMs, QObject *context, std::function<void()> action)
{
    QTimer::singleShot(delayMs, context, std::move(action));
}

} // namespace zyv
