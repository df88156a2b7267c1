// The theme's font files are read through one mapping by every thread that
// draws text, and what is drawn is what the system's own files draw.
#include "design/Theme.h"
#include "platform/SharedFonts.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

QImage drawText(bool bold)
{
    QImage image(420, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QFont font = zyv::theme::font(zyv::theme::kBody);
    font.setBold(bold);
    painter.setFont(font);
    painter.drawText(QRect(4, 4, 412, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     u"提案書 省エネ効果 年間 12,345円 Aa"_s);
    return image;
}

// How many mappings of Noto Sans CJK files the process holds now.
int fontMappings()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    return int(maps.readAll().count("NotoSansCJK"));
}

// Runs work on a thread that is still alive (with its font faces) when held runs.
void onLiveThread(const std::function<void()> &work, const std::function<void()> &held)
{
    QSemaphore drawn, release;
    QThread *thread = QThread::create([&] {
        work();
        drawn.release();
        release.acquire();
    });
    thread->start();
    drawn.acquire();
    held();
    release.release();
    thread->wait();
    delete thread;
}

} // namespace

class SharedFonts : public QObject
{
    Q_OBJECT

private slots:
    void aWorkerReadsTheSameMapping()
    {
        // Drawn before sharing: the system's files, as every start drew them until now.
        const QImage regular = drawText(false), bold = drawText(true);
        QCOMPARE(zyv::shareFontFiles(zyv::theme::kFontFamily), 2);
        const int shared = fontMappings();
        QCOMPARE(drawText(false), regular);
        QCOMPARE(drawText(true), bold);
        QImage onWorker[2];
        int whileDrawn = -1;
        onLiveThread([&] { onWorker[0] = drawText(false), onWorker[1] = drawText(true); },
                     [&] { whileDrawn = fontMappings(); });
        QCOMPARE(onWorker[0], regular);
        QCOMPARE(onWorker[1], bold);
        // Each thread opened its faces anew: only the shared mappings are there.
        QCOMPARE(whileDrawn, shared);
    }

    void aFamilyNotInstalledIsLeftAlone()
    {
        QCOMPARE(zyv::shareFontFiles(u"No Such Family ZYV"_s), 0);
    }
};

QTEST_MAIN(SharedFonts)
#include "tst_shared_fonts.moc"
