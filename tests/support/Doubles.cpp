#include "Doubles.h"

#include <algorithm>

namespace zyvtest {

void FakeClock::singleShot(int delayMs, QObject *context, std::function<void()> action)
{
    m_timers.append({m_ms + delayMs, context, std::move(action)});
}

void FakeClock::advance(qint64 ms)
{
    const qint64 target = m_ms + ms;
    for (;;) {
        auto next = std::min_element(m_timers.begin(), m_timers.end(),
                                     [](const Timer &a, const Timer &b) { return a.due < b.due; });
        if (next == m_timers.end() || next->due > target)
            break;
        Timer timer = *next;
        m_timers.erase(next);
        m_ms = timer.due;
        if (timer.context)
            timer.action();
    }
    m_ms = target;
}

} // namespace zyvtest
