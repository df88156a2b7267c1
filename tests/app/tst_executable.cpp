// The built executable as a user starts it: its options without a display,
// and one instance per user on a data folder. A later launch hands itself to
// the running one, which comes to the front, and leaves the kept proposal as
// it is; a lock left by a killed instance is taken over.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "app/Launch.h"
#include "design/Theme.h"
#include "model/ProposalStore.h"
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyvtest;

namespace {

// Every file under a folder with a digest of its bytes and its change time.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == u"instance.lock"_s)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        files.insert(QDir(folder).relativeFilePath(path),
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex() +
                         ' ' +
                         QByteArray::number(it.fileInfo().lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

// A started executable whose error output is gathered as it comes.
class Run
{
public:
    Run(const QProcessEnvironment &env, const QStringList &arguments = {})
    {
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(ZYV_APP_PATH), arguments);
    }
    ~Run()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    QProcess &process() { return m_process; }
    QString err()
    {
        m_err += m_process.readAllStandardError();
        return QString::fromUtf8(m_err);
    }
    bool says(const QString &part) { return err().contains(part); }
    bool finishes(int ms = 30000) { return m_process.waitForFinished(ms); }

private:
    QProcess m_process;
    QByteArray m_err;
};

} // namespace

class TestExecutable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QProcessEnvironment m_env;
    QString m_dataFolder; // the application's, as it finds it

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        const QDir root(m_root.path());
        QVERIFY(root.mkpath(u"home"_s) && root.mkpath(u"data"_s) && root.mkpath(u"runtime"_s));
        QFile::setPermissions(root.filePath(u"runtime"_s),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        m_env.insert(u"HOME"_s, root.filePath(u"home"_s));
        m_env.insert(u"XDG_DATA_HOME"_s, root.filePath(u"data"_s));
        m_env.insert(u"XDG_RUNTIME_DIR"_s, root.filePath(u"runtime"_s));
        m_env.insert(u"QT_LOGGING_RULES"_s, u"qt.qpa.*=false;zyv.instance.debug=true"_s);
        m_dataFolder = root.filePath(u"data/zyv-proposal"_s);
    }

    // --version and --help print and leave as any command-line program does,
    // where there is no display at all.
    void optionsWithoutADisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("printed");
        QTest::newRow("--version") << u"--version"_s << u"zyv-proposal 1.0.0"_s;
        QTest::newRow("--help") << u"--help"_s << u"--windowed"_s;
    }
    void optionsWithoutADisplay()
    {
        QFETCH(QString, option);
        QFETCH(QString, printed);
        QProcessEnvironment env = m_env;
        for (const QString &name : {u"QT_QPA_PLATFORM"_s, u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s})
            env.remove(name);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ZYV_APP_PATH), {option});
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, qPrintable(err));
        QVERIFY2(QString::fromUtf8(process.readAllStandardOutput()).contains(printed),
                 qPrintable(err));
    }

    // The start-up benchmark's modes: the first frame, and the first tap on the
    // cover that the cover's own handler takes (the top menu shows).
    void benchmarkModesSayTheirLineAndLeave_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("first frame") << u"--first-frame-exit"_s << QByteArray("frame\n");
        QTest::newRow("first handled tap") << u"--first-tap-exit"_s << QByteArray("tap\n");
    }
    void benchmarkModesSayTheirLineAndLeave()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, line);
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.start(QStringLiteral(ZYV_APP_PATH), {u"--windowed"_s, option});
        QVERIFY(process.waitForFinished(30000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, qPrintable(err));
        QCOMPARE(process.readAllStandardOutput(), line);
    }

    // A double tap on the menu entry: the second start hands itself to the
    // first, which comes to the front, and leaves at once; neither reads
    // anything into being nor writes the kept proposal.
    void aSecondLaunchHandsOverToTheFirst()
    {
        {
            // A proposal kept by a real run: registered, with a photo.
            AppFixture f;
            runSteps(f, toPaperFit());
            QVERIFY(f.app().keepsWorkInProgress());
            f.platform().clock.advance(1000);
            f.app().proposalStore()->waitForWrites();
            QDirIterator it(f.platform().data.path(), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString from = it.next();
                const QString to =
                    QDir(m_dataFolder)
                        .filePath(QDir(f.platform().data.path()).relativeFilePath(from));
                QVERIFY(QDir().mkpath(QFileInfo(to).path()));
                QVERIFY(QFile::copy(from, to));
            }
        }
        const QMap<QString, QByteArray> kept = snapshot(m_dataFolder);
        QVERIFY(kept.size() >= 2);

        Run first(m_env);
        QTRY_VERIFY_WITH_TIMEOUT(first.says(u"listening as"_s), 20000);

        Run second(m_env);
        QVERIFY(second.finishes());
        QVERIFY2(second.process().exitCode() == 0, qPrintable(second.err()));
        QVERIFY(second.says(u"already running"_s));
        QVERIFY(!second.says(u"holding"_s));
        QTRY_VERIFY_WITH_TIMEOUT(first.says(u"window brought to the front"_s), 10000);
        QCOMPARE(first.process().state(), QProcess::Running);
        QCOMPARE(snapshot(m_dataFolder), kept);

        // A killed first leaves its lock behind, naming a process that is gone:
        // the next start takes it over and is the one later launches find.
        first.process().kill();
        QVERIFY(first.finishes());
        QVERIFY(QFile::exists(QDir(m_dataFolder).filePath(u"instance.lock"_s)));
        Run next(m_env);
        QTRY_VERIFY_WITH_TIMEOUT(next.says(u"listening as"_s), 20000);
        QVERIFY(next.says(u"holding"_s));
        Run later(m_env);
        QVERIFY(later.finishes());
        QVERIFY2(later.process().exitCode() == 0, qPrintable(later.err()));
        QTRY_VERIFY_WITH_TIMEOUT(next.says(u"window brought to the front"_s), 10000);
        QCOMPARE(snapshot(m_dataFolder), kept);
    }

    // Two starts at the same moment on a folder with no lock yet: one runs,
    // the other hands itself to it, whichever took the lock first.
    void twoStartsAtOnceLeaveOne()
    {
        QProcessEnvironment env = m_env;
        env.insert(u"XDG_DATA_HOME"_s, QDir(m_root.path()).filePath(u"data-at-once"_s));
        Run a(env);
        Run b(env);
        QTRY_VERIFY_WITH_TIMEOUT(a.process().state() == QProcess::NotRunning ||
                                     b.process().state() == QProcess::NotRunning,
                                 30000);
        Run &left = a.process().state() == QProcess::NotRunning ? a : b;
        Run &running = &left == &a ? b : a;
        QVERIFY2(left.process().exitCode() == 0, qPrintable(left.err()));
        QVERIFY(left.says(u"already running"_s));
        QTRY_VERIFY_WITH_TIMEOUT(running.says(u"window brought to the front"_s), 10000);
        QCOMPARE(running.process().state(), QProcess::Running);
    }

    // What such a start shows where it has a display: the card says so, and
    // its OK closes the window.
    void theAlreadyRunningWindowClosesOnOK()
    {
        zyv::AlreadyRunningWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QGraphicsObject *ok = window.node(u"alreadyRunningWindow/BtnAlreadyRunningOK"_s);
        QVERIFY(ok);
        QVERIFY(ok->boundingRect().width() >= zyv::theme::kTouchMin &&
                ok->boundingRect().height() >= zyv::theme::kTouchMin);
        const QPoint at = window.mapFromScene(ok->mapToScene(ok->boundingRect().center()));
        QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, at);
        QTRY_VERIFY(!window.isVisible());
    }

    // Where the holder does not answer (busy, hung, or holding the folder
    // from elsewhere), a later start says that the application is already
    // running and leaves within seconds, the kept proposal untouched.
    void aLaunchThatIsNotAnsweredSaysSoAndLeaves()
    {
        QVERIFY(QDir().mkpath(m_dataFolder));
        QFile kept(QDir(m_dataFolder).filePath(u"proposal-in-progress/proposal.json"_s));
        QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("{\"kept\": true}");
        kept.close();
        const QMap<QString, QByteArray> before = snapshot(m_dataFolder);

        // This test holds the folder itself and never answers.
        zyv::QtSingleInstance holder(m_dataFolder);
        QCOMPARE(holder.claim(), zyv::SingleInstance::Claim::Held);
        QElapsedTimer clock;
        clock.start();
        Run second(m_env);
        QVERIFY(second.finishes());
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(second.process().exitCode(), 1);
        QVERIFY(second.says(u"already running"_s));
        QVERIFY(!second.says(u"listening as"_s));
        QCOMPARE(snapshot(m_dataFolder), before);
    }
};

QTEST_MAIN(TestExecutable)
#include "tst_executable.moc"
