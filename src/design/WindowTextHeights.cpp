/*
 * Gives the height of a window's text and can work out these heights ahead of time, so that
 * opening a window need not lay its text out. layOutWindowTextsAhead runs once, fills a table
 * shared behind a mutex, and takes the heights from a cache file when that file matches the fonts
 * and covers every text. windowTextHeight looks in the table, waits if it is just being filled,
 * and lays the text out itself when there is no entry.
 */
#include "design/WindowTextHeights.h"

#include "design/Theme.h"
#include "platform/FontFiles.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <condition_variable>
#include <mutex>

using namespace Qt::StringLiterals;

namespace zyv::design {

namespace {

// The text is wrapped to the box's width, and its height is capped at the box's before 64 is
// added. In a box 300 high, a text of 120 gives 184 and one of 400 gives 364.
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

// The state only moves forward, from NotStarted through Running to Done. The mutex guards both
// state and heights; the condition variable tells waiting callers that Done is reached.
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

// Made at first use; C++ guarantees that this happens once even when two threads arrive together.
Ahead &ahead()
{
    static Ahead a;
    return a;
}

} // namespace

qreal windowTextHeight(const WindowText &text)
{
    // A window without body text needs no layout, so it is answered before the lock and never
    // waits.
    if (text.body.isEmpty())
        return text.title.isEmpty() ? 0 : text.titleBox.height();
    {
        Ahead &a = ahead();
        std::unique_lock lock(a.mutex);
        // Waits only while the table is being filled. In NotStarted the wait ends at once, the
        // table is empty and the text is laid out below. The thread that does the filling must not
        // come here in the meantime, as it would wait for itself.
        a.done.wait(lock, [&a] { return a.state != Ahead::State::Running; });
        if (const auto found = a.heights.constFind(key(text)); found != a.heights.cend())
            return *found;
    }
    // Reached with the lock released, so a slow layout holds up nobody else. The result is not
    // added to the table.
    return layOut(text);
}

// Returns the kept heights only if they were measured with the same fonts; otherwise nothing, and
// the caller measures again.
std::optional<QHash<QString, qreal>> readWindowTextHeights(const QString &file,
                                                           const QString &fingerprint)
{
    QFile in(file);
    if (fingerprint.isEmpty() || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Broken JSON yields an empty object, whose fingerprint reads as an empty string. As an empty
    // fingerprint was turned away above, such a file fails the comparison below.
    const QJsonObject whole = QJsonDocument::fromJson(in.readAll()).object();
    if (whole.value(u"fonts"_s).toString() != fingerprint)
        return std::nullopt;
    QHash<QString, qreal> heights;
    const QJsonObject kept = whole.value(u"heights"_s).toObject();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        // One value that is not a number discards the whole file, rather than leaving a table with
        // gaps.
        if (!it.value().isDouble())
            return std::nullopt;
        heights.insert(it.key(), it.value().toDouble());
    }
    return heights;
}

bool writeWindowTextHeights(const QString &file, const QString &fingerprint,
                            const QHash<QString, qreal> &heights)
{
    QJsonObject kept;
    for (auto it = heights.begin(); it != heights.end(); ++it)
        kept.insert(it.key(), it.value());
    // QSaveFile writes beside the target and replaces it only in commit(), so a failed write
    // leaves the former file whole.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(QJsonDocument(QJsonObject{{u"fonts"_s, fingerprint}, {u"heights"_s, kept}})
                  .toJson(QJsonDocument::Compact));
    return out.commit();
}

void layOutWindowTextsAhead(const QStringList &imageFolders, const QString &cacheFile)
{
    Ahead &a = ahead();
    {
        // Checking and setting the state under one lock lets a single caller through. A later call
        // returns at once, even if the first is still running.
        const std::lock_guard lock(a.mutex);
        if (a.state != Ahead::State::NotStarted)
            return;
        a.state = Ahead::State::Running;
    }
    QList<WindowText> texts;
    for (const WindowText &text : windowTexts()) {
        if (text.body.isEmpty())
            continue;
        texts.append(text);
        if (imageFolders.isEmpty())
            continue;
        // The wording can name the image folders, so the text is also laid out with the given
        // ones. It is added only when its body differs, since an equal body would just be measured
        // twice.
        const WindowText named = windowText(text.name, imageFolders);
        if (named.body != text.body)
            texts.append(named);
    }
    // Without a cache file the fingerprint stays empty, which makes the read below give nothing
    // and skips the write at the end.
    const QString fingerprint =
        cacheFile.isEmpty() ? QString() : fontFilesFingerprint(theme::kFontFamily);
    QHash<QString, qreal> heights;
    bool fromCache = false;
    if (const auto cached = readWindowTextHeights(cacheFile, fingerprint)) {
        fromCache = true;
        for (const WindowText &text : std::as_const(texts)) {
            const QString k = key(text);
            // A single missing text, as after a changed wording, makes the cache count as stale.
            // Everything is then measured again and the file rewritten with the present texts
            // only.
            if (!cached->contains(k)) {
                fromCache = false;
                break;
            }
            heights.insert(k, cached->value(k));
        }
    }
    if (!fromCache) {
        heights.clear();
        for (const WindowText &text : std::as_const(texts))
            heights.insert(key(text), layOut(text));
    }
    {
        // The layout above ran without the lock; only the handover needs it. Heights and state
        // change together, so a woken caller finds the table complete.
        const std::lock_guard lock(a.mutex);
        a.heights = heights;
        a.state = Ahead::State::Done;
    }
    // Waiting callers are released before the file is written, so they do not wait for the disk.
    a.done.notify_all();
    // A cache that cannot be written costs the next start the time again, nothing else.
    if (!fromCache && !fingerprint.isEmpty())
        writeWindowTextHeights(cacheFile, fingerprint, heights);
}

} // namespace zyv::design
