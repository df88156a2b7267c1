// The mail with the PDF attached through the desktop's own way of finding the
// mail application (xdg-utils): a stand-in application registered in a home of
// the test's own for each form, and what it was handed.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "model/ExportNames.h"
#include "platform/MailComposer.h"
#include "platform/UrlOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace zyvtest;

namespace {

const QString kPrompt = u"page15deleteZumenFile"_s;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What a mail application was handed, read back from its arguments.
struct Received
{
    QString subject, body, attachment;
};

QString queryValue(const QUrlQuery &query, const QString &key)
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

Received fromMailto(const QString &url)
{
    const QUrlQuery query(QUrl(url).query(QUrl::FullyEncoded));
    return {queryValue(query, u"subject"_s), queryValue(query, u"body"_s),
            queryValue(query, u"attach"_s)};
}

// subject='…',body='…',attachment='…'
Received fromCompose(const QString &argument)
{
    QMap<QString, QString> values;
    QString key, value;
    bool inKey = true, quoted = false;
    for (const QChar c : argument) {
        if (quoted)
            c == u'\'' ? void(quoted = false) : void(value += c);
        else if (c == u'\'')
            quoted = true;
        else if (c == u',') {
            values.insert(std::exchange(key, {}), std::exchange(value, {}));
            inKey = true;
        } else if (inKey && c == u'=')
            inKey = false;
        else
            (inKey ? key : value) += c;
    }
    values.insert(key, value);
    return {values.value(u"subject"_s), values.value(u"body"_s), values.value(u"attachment"_s)};
}

QString localPath(const QString &attachment)
{
    return attachment.startsWith(u"file:"_s) ? QUrl(attachment).toLocalFile() : attachment;
}

} // namespace

class TestMailHandoff : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_received;
    zyv::QtMailComposer m_composer;

    QString at(const QString &name) const { return m_dir.filePath(name); }

    // The default mail application: a desktop entry with the given id whose
    // command writes its arguments, one per NUL-ended record, and exits with
    // the given status. An empty command leaves it as it is.
    void registerMailApplication(const QString &id, const QString &command, int status = 0)
    {
        QFile::remove(m_received);
        // One mail application registered at a time.
        QVERIFY(QDir(at(u"data/applications"_s)).removeRecursively());
        const QString script = at(u"bin/stand-in-"_s + id + u".sh"_s);
        QVERIFY(
            writeFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"" +
                                  QFile::encodeName(m_received) + ".part\"\nmv \"" +
                                  QFile::encodeName(m_received) + ".part\" \"" +
                                  QFile::encodeName(m_received) + "\"\nexit " +
                                  QByteArray::number(status) + "\n"));
        QVERIFY(
            QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(writeFile(at(u"data/applications/"_s + id),
                          "[Desktop Entry]\nType=Application\nName=Stand-in mail\nExec=" +
                              (command.isEmpty() ? script : command).toUtf8() +
                              " %u\nMimeType=x-scheme-handler/mailto;\n"));
        QVERIFY(writeFile(at(u"config/mimeapps.list"_s),
                          "[Default Applications]\nx-scheme-handler/mailto=" + id.toUtf8() + "\n"));
    }

    QStringList receivedArguments() const
    {
        QFile file(m_received);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList arguments = QString::fromUtf8(file.readAll()).split(QChar(0));
        arguments.removeLast();
        return arguments;
    }

    // Through an export to the mail button, with the machine's mail hand-off.
    void exportAndMail(AppFixture &f)
    {
        f.platform().mail.real = &m_composer;
        runSteps(f, toPlacement());
        f.press(u"page13Haichi/addAir04Btn"_s);
        f.press(u"page13Haichi/haichiOKBtn"_s);
        f.press(u"pageTab/saveBtn"_s);
        f.platform().clock.advance(30);
        f.platform().clock.advance(1000);
        f.press(u"pageTab/sendMailBtn"_s);
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"xdg-mime"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"xdg-email"_s).isEmpty())
            QSKIP("xdg-mime and xdg-email (package xdg-utils) are not installed");
        QVERIFY(m_dir.isValid());
        m_received = at(u"received"_s);
        // A desktop of the test's own: no desktop environment, nothing of the
        // machine's registered, and no browser to fall back on.
        for (const char *name :
             {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
              "GNOME_DESKTOP_SESSION_ID", "DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"})
            qunsetenv(name);
        QVERIFY(QDir().mkpath(at(u"system"_s)));
        qputenv("HOME", QFile::encodeName(at(u"home"_s)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(at(u"config"_s)));
        qputenv("XDG_DATA_HOME", QFile::encodeName(at(u"data"_s)));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(at(u"system"_s)));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(at(u"system"_s)));
        // xdg-open hands a link to its handler only where a display is named.
        qputenv("DISPLAY", ":0");
        qputenv("BROWSER", "/bin/false");
    }

    void eachForm_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("form");
        QTest::newRow("thunderbird") << u"thunderbird.desktop"_s << u"compose"_s;
        QTest::newRow("thunderbird, flatpak id")
            << u"net.thunderbird.Thunderbird.desktop"_s << u"compose"_s;
        QTest::newRow("evolution") << u"org.gnome.Evolution.desktop"_s << u"mailto"_s;
        QTest::newRow("any other, through xdg-email")
            << u"zyv-stand-in-mail.desktop"_s << u"xdg-email"_s;
    }
    void eachForm()
    {
        QFETCH(QString, id);
        QFETCH(QString, form);
        registerMailApplication(id, {});
        AppFixture f;
        exportAndMail(f);
        QCOMPARE(f.platform().mail.drafts.size(), 1);
        const zyv::MailDraft sent = f.platform().mail.drafts.first();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_received), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(f.app().isPanelShown(kPrompt), 10000);

        const QStringList arguments = receivedArguments();
        Received got;
        if (form == u"compose"_s) {
            QCOMPARE(arguments.size(), 2);
            QCOMPARE(arguments.first(), u"-compose"_s);
            got = fromCompose(arguments.at(1));
        } else {
            QCOMPARE(arguments.size(), 1);
            got = fromMailto(arguments.first());
            // xdg-email sends the body's lines as a mail does, ended by CR LF.
            got.body.replace(u"\r\n"_s, u"\n"_s);
        }
        QCOMPARE(got.subject, u"ソルネファン　ご提案書（顧客様）"_s);
        QCOMPARE(got.body, sent.body);
        QVERIFY(got.body.contains(f.app().proposal().record.number));
        const QString pdf = localPath(got.attachment);
        QCOMPARE(QFileInfo(pdf).fileName(), zyv::exportPdfName(u"顧客"_s));
        QVERIFY(QFileInfo(pdf).isAbsolute());
        QVERIFY(QFile::exists(pdf));
        QVERIFY(f.app().node(kPrompt + u"/mailOpened"_s)->isVisible());
        QVERIFY(!f.app().node(kPrompt + u"/tbMailAttachHint"_s)->isVisible());
        QVERIFY(f.platform().urls.opened.isEmpty());
    }

    // A mail link opens only where the desktop has a mail application: without
    // one, the opener says so instead of passing the link to nothing.
    void aMailLinkOpensOnlyWithAMailApplication()
    {
        registerMailApplication(u"zyv-stand-in-mail.desktop"_s, QString());
        QVERIFY(zyv::mailApplicationExists());
        QVERIFY(QFile::remove(at(u"config/mimeapps.list"_s)));
        QVERIFY(QDir(at(u"data/applications"_s)).removeRecursively());
        QVERIFY(!zyv::mailApplicationExists());
        zyv::QtUrlOpener opener;
        QVERIFY(!opener.open(QUrl(u"mailto:?subject=%E3%81%94%E6%8F%90%E6%A1%88"_s)));
    }

    // No way to attach: the mail application fails, or its program is missing.
    void folderFallback_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("command");
        QTest::newRow("it fails") << u"zyv-stand-in-mail.desktop"_s << QString();
        QTest::newRow("its program missing")
            << u"thunderbird.desktop"_s << at(u"missing/thunderbird"_s);
    }
    void folderFallback()
    {
        QFETCH(QString, id);
        QFETCH(QString, command);
        registerMailApplication(id, command, 1);
        AppFixture f;
        exportAndMail(f);
        QTRY_VERIFY_WITH_TIMEOUT(f.app().isPanelShown(kPrompt), 10000);
        const QList<QUrl> opened = f.platform().urls.opened;
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.first().scheme(), u"mailto"_s);
        QCOMPARE(QFileInfo(opened.last().toLocalFile()).fileName(),
                 QFileInfo(QFileInfo(f.platform().mail.drafts.first().attachment).absolutePath())
                     .fileName());
        QVERIFY(QFileInfo(opened.last().toLocalFile()).isDir());
        QVERIFY(f.app().node(kPrompt + u"/tbMailAttachHint"_s)->isVisible());
        QCOMPARE(f.app().label(kPrompt + u"/tbMailAttachHint"_s)->text(),
                 u"PDFはフォルダから添付してください"_s);
    }
};

QTEST_MAIN(TestMailHandoff)
#include "tst_mail_handoff.moc"
