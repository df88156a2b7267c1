#include "design/WindowTextHeights.h"

#include "design/Theme.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace zyv::design {

namespace {

qreal layOut(const WindowText &text)
{
    const QFontMetricsF metrics(theme::font(text.bodySize));
    const QRectF laid = metrics.boundingRect(QRectF(QPointF(0, 0), text.bodyBox),
                                             Qt::AlignLeft | Qt::AlignTop, text.body);
    return 64 + std::min(laid.height(), text.bodyBox.height());
}

// Everything that decides the layout.
QString key(const WindowText &text)
{
    return QString::number(text.bodySize) + u'|' + QString::number(text.bodyBox.width()) + u'x' +
           QString::number(text.bodyBox.height()) + u'|' + text.body;
}

struct Ahead
{
    enum class State
    {
        NotStarted,
        Running,
        Done
    };
    std::mutex mutex;
    std::condition_variable done;
    State state = State::NotStarted;
    QHash<QString, qreal> heights;
};

Ahead &ahead()
{
    static Ahead a;
    return a;
}

} // namespace

qreal windowTextHeight(const WindowText &text)
{
    if (text.body.isEmpty())
        return text.title.isEmpty() ? 0 : text.titleBox.height();
    {
        Ahead &a = ahead();
        std::unique_lock lock(a.mutex);
        a.done.wait(lock, [&a] { return a.state != Ahead::State::Running; });
        if (const auto found = a.heights.constFind(key(text)); found != a.heights.cend())
            return *found;
    }
    return layOut(text);
}

void layOutWindowTextsAhead(const QStringList &imageFolders)
{
    Ahead &a = ahead();
    {
        const std::lock_guard lock(a.mutex);
        if (a.state != Ahead::State::NotStarted)
            return;
        a.state = Ahead::State::Running;
    }
    QHash<QString, qreal> heights;
    for (const WindowText &text : windowTexts()) {
        if (text.body.isEmpty())
            continue;
        heights.insert(key(text), layOut(text));
        if (imageFolders.isEmpty())
            continue;
        const WindowText named = windowText(text.name, imageFolders);
        if (named.body != text.body)
            heights.insert(key(named), layOut(named));
    }
    {
        const std::lock_guard lock(a.mutex);
        a.heights = std::move(heights);
        a.state = Ahead::State::Done;
    }
    a.done.notify_all();
}

} // namespace zyv::design
