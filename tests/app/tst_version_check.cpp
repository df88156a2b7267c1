// Version comparison and the update descriptor, as plain values.
#include "app/VersionCheck.h"

#include <QTest>

using zyv::CheckVersion;
using zyv::readUpdateDescriptor;

class TestVersionCheck : public QObject
{
    Q_OBJECT
private slots:
    void comparesVersions_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("newer");
        const auto row = [](const char *current, const char *latest, bool newer) {
            QTest::addRow("%s vs %s", current, latest)
                << QString::fromLatin1(current) << QString::fromLatin1(latest) << newer;
        };
        row("1.0.0", "1.0.1", true);
        row("1.0.1", "1.0.1", false);
        row("1.0.1", "1.0.0", false);
        // The first difference decides: no downgrade is offered.
        row("1.2.0", "1.1.5", false);
        // Numbers by value, of any length.
        row("1.9", "1.10", true);
        row("1.10", "1.9", false);
        row("2.0", "10.0", true);
        row("1.0.1", "1.0.10", true);
        row("1.99999999999999999999", "1.100000000000000000000", true);
        row("1.100000000000000000000", "1.99999999999999999999", false);
        // Leading zeros do not count.
        row("1.01", "1.1", false);
        row("1.001", "1.2", true);
        row("1.0", "1.00", false);
        // Extra components: newer unless each is a zero.
        row("1.0", "1.0.0", false);
        row("1.0", "1.0.0.00", false);
        row("1.0.0", "1.0", false);
        row("1.2.3", "1.2.3.1", true);
        row("1.0", "1.0.0.1", true);
        row("1.0", "1.0.a", true);
        row("1.0", "1.0.", true);
        // Any other pair as texts, code unit by code unit.
        row("1.0.0", "1.0.0-beta", true);
        row("1.0.0-beta", "1.0.0", false);
        row("1.a", "1.b", true);
        row("1.10", "1.9a", true);
        row("1.0", "1.0 ", true);
        row("1.0.0", "", false);
        row("", "", false);
        row("", "1", true);
    }
    void comparesVersions()
    {
        QFETCH(QString, current);
        QFETCH(QString, latest);
        QFETCH(bool, newer);
        QCOMPARE(CheckVersion(current, latest), newer);
    }

    void readsTheDescriptor_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        const auto row = [](const char *name, const char *body, const char *version,
                            const char *url, bool ok) {
            QTest::newRow(name) << QString::fromUtf8(body) << QString::fromLatin1(version)
                                << QString::fromLatin1(url) << ok;
        };
        row("both, trimmed",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<update>\n"
            "  <versionNumber>\n 1.0.3 \n</versionNumber>\n"
            "  <url> https://example.com/get </url>\n</update>",
            "1.0.3", "https://example.com/get", true);
        row("root of any name, other content ignored",
            "<anything a=\"1\"><note>x</note><versionNumber>2.1</versionNumber>"
            "<deep><versionNumber>9</versionNumber></deep></anything>",
            "2.1", "", true);
        row("no url", "<r><versionNumber>1.1</versionNumber></r>", "1.1", "", true);
        row("url in a namespace is not the url",
            "<r xmlns:x=\"urn:x\"><versionNumber>1.1</versionNumber><x:url>u</x:url></r>", "1.1",
            "", true);
        row("not well-formed", "<r><versionNumber>1.1</r>", "", "", false);
        row("an error page", "<html><body>404 Not Found</html>", "", "", false);
        row("empty body", "", "", "", false);
        row("none", "<r><url>https://example.com</url></r>", "", "", false);
        row("two", "<r><versionNumber>1</versionNumber><versionNumber>2</versionNumber></r>", "",
            "", false);
        row("default namespace", "<r xmlns=\"urn:v\"><versionNumber>9.9</versionNumber></r>", "",
            "", false);
        row("prefixed namespace", "<r xmlns:v=\"urn:v\"><v:versionNumber>9.9</v:versionNumber></r>",
            "", "", false);
    }
    void readsTheDescriptor()
    {
        QFETCH(QString, body);
        QFETCH(QString, version);
        QFETCH(QString, url);
        QFETCH(bool, ok);
        const zyv::UpdateDescriptor read = readUpdateDescriptor(body);
        QCOMPARE(read.ok(), ok);
        QCOMPARE(read.error.isEmpty(), ok);
        if (ok) {
            QCOMPARE(read.versionNumber, version);
            QCOMPARE(read.url, url);
        }
    }
};

QTEST_GUILESS_MAIN(TestVersionCheck)
#include "tst_version_check.moc"
