#include "RandomSession.h"

#include <QDir>
#include <QTest>

namespace zyvtest {

int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

void seedRows(const char *variable, const QList<quint32> &seeds)
{
    QTest::addColumn<quint32>("seed");
    if (const int seed = envNumber(variable, 0)) {
        QTest::addRow("seed %d", seed) << quint32(seed);
        return;
    }
    for (quint32 s : seeds)
        QTest::addRow("seed %u", s) << s;
}

std::unique_ptr<AppFixture> randomSessionFixture()
{
    auto f = std::make_unique<AppFixture>();
    // Nothing is looked at: the stage is not painted after every event.
    f->view().viewport()->setUpdatesEnabled(false);
    const QDir home(f->platform().home.path());
    home.mkpath(QStringLiteral("Download"));
    planDrawing(QSize(300, 200)).save(home.filePath(QStringLiteral("Download/顧客様_07_図面.png")));
    return f;
}

namespace {

QtMessageHandler g_previous = nullptr;

void dropUnacceptedPresses(QtMsgType type, const QMessageLogContext &context,
                           const QString &message)
{
    if (!message.contains(QLatin1String("not accepted by receiving widget")))
        g_previous(type, context, message);
}

} // namespace

void hideUnacceptedPresses()
{
    g_previous = qInstallMessageHandler(dropUnacceptedPresses);
}

void showUnacceptedPresses()
{
    qInstallMessageHandler(g_previous);
}

} // namespace zyvtest
