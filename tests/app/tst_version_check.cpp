// Version comparison and the update descriptor, as plain values.
#include "app/VersionCheck.h"

#include <QRandomGenerator>
#include <QTest>

using zyv::CheckVersion;
using zyv::readUpdateDescriptor;

// Runs CheckVersion and readUpdateDescriptor on strings built in memory, so no server or file is
// involved. Each function ending in _data fills a table, and Qt Test calls the function of the
// same name once per row, matching columns to QFETCH by name and type; renaming a column means
// changing both. The version rows fix an ordering, and the descriptor rows fix what is accepted,
// what is refused and with which error. The mutation test has no table: it draws damaged
// descriptors from a seeded generator, checks what holds for any result, and hands the version
// that was read to CheckVersion.
class TestVersionCheck : public QObject
{
    Q_OBJECT
private slots:
    void comparesVersions_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("newer");
        // Builds the row name from the pair itself, so a failure shows both versions without a
        // separate label.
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
        // Compared as text, "1.10" would sort before "1.9" because '1' is below '9'. This row and
        // the one above fail under such a comparison.
        row("1.10", "1.9", false);
        row("2.0", "10.0", true);
        row("1.0.1", "1.0.10", true);
        // Both second components are above 9223372036854775807, the largest signed 64-bit value,
        // so they cannot be compared by converting them to qint64. As plain text the longer one
        // would wrongly come first.
        row("1.99999999999999999999", "1.100000000000000000000", true);
        row("1.100000000000000000000", "1.99999999999999999999", false);
        // Leading zeros do not count.
        row("1.01", "1.1", false);
        row("1.001", "1.2", true);
        row("1.0", "1.00", false);
        // Extra components: newer unless each is a zero.
        row("1.0", "1.0.0", false);
        // The extra components are 0 and 00. Both are zeros, so the versions are equal and nothing
        // is newer.
        row("1.0", "1.0.0.00", false);
        row("1.0.0", "1.0", false);
        row("1.2.3", "1.2.3.1", true);
        // One extra component that is not zero is enough: 0 then 1 makes the longer version newer.
        row("1.0", "1.0.0.1", true);
        row("1.0", "1.0.a", true);
        // The trailing dot leaves an empty last component. Empty is not a zero, so it counts as
        // newer, as "a" does above.
        row("1.0", "1.0.", true);
        // Any other pair as texts, code unit by code unit.
        row("1.0.0", "1.0.0-beta", true);
        // "0" is the beginning of "0-beta", and the shorter text sorts first. So a suffix ranks
        // above the bare version, and moving from 1.0.0-beta to 1.0.0 is not reported as newer.
        row("1.0.0-beta", "1.0.0", false);
        row("1.a", "1.b", true);
        // "9a" is not a number, so "10" and "9a" are compared as text, where '1' sorts before '9'.
        // By value 10 would have won.
        row("1.10", "1.9a", true);
        // Blanks are significant here: the comparison does not trim. Trimming happens earlier,
        // when the descriptor is read.
        row("1.0", "1.0 ", true);
        // An empty latest version is not newer than anything here, which matters because a refused
        // descriptor carries an empty versionNumber.
        row("1.0.0", "", false);
        row("", "", false);
        row("", "1", true);
    }
    void comparesVersions()
    {
        QFETCH(QString, current);
        QFETCH(QString, latest);
        QFETCH(bool, newer);
        // The installed version goes first and the offered one second. Swapping them would reverse
        // the answer.
        QCOMPARE(CheckVersion(current, latest), newer);
    }

    void readsTheDescriptor_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        // When ok is false the version and url columns are placeholders: the test compares them
        // only for accepted descriptors.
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
        // Only direct children of the root count. The 9 inside deep neither replaces 2.1 nor makes
        // the descriptor count as having two versions.
        row("root of any name, other content ignored",
            "<anything a=\"1\"><note>x</note><versionNumber>2.1</versionNumber>"
            "<deep><versionNumber>9</versionNumber></deep></anything>",
            "2.1", "", true);
        // The url is optional: without it the descriptor is still accepted and url stays empty.
        // versionNumber is required, as the row "none" shows.
        row("no url", "<r><versionNumber>1.1</versionNumber></r>", "1.1", "", true);
        row("url in a namespace is not the url",
            "<r xmlns:x=\"urn:x\"><versionNumber>1.1</versionNumber><x:url>u</x:url></r>", "1.1",
            "", true);
        row("not well-formed", "<r><versionNumber>1.1</r>", "", "", false);
        row("an error page", "<html><body>404 Not Found</html>", "", "", false);
        row("empty body", "", "", "", false);
        row("none", "<r><url>https://example.com</url></r>", "", "", false);
        // Two versions are refused outright; neither the first nor the last is picked.
        row("two", "<r><versionNumber>1</versionNumber><versionNumber>2</versionNumber></r>", "",
            "", false);
        // A default namespace also applies to the unprefixed child, so this versionNumber belongs
        // to urn:v and is not the expected element.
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
        // ok() and an empty error must agree, so a caller can rely on either one.
        QCOMPARE(read.error.isEmpty(), ok);
        if (ok) {
            QCOMPARE(read.versionNumber, version);
            QCOMPARE(read.url, url);
        }
    }

    // Hostile descriptors: deep nesting and entities that expand far beyond the
    // body. Each is read or refused at once, without recursion.
    void boundsWhatIsRead_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error"); // a part of the error; empty when read
        const QString link = QStringLiteral("https://example.com/dl");
        const auto nested = [](int levels, const QString &inner) {
            return QStringLiteral("<a>").repeated(levels) + inner +
                   QStringLiteral("</a>").repeated(levels);
        };
        // The root is level 1 and the two fields are level 2, with versionNumber always ahead of
        // url. The optional dtd goes before the root, where XML requires a DOCTYPE to stand.
        const auto doc = [](const QString &version, const QString &url, const QString &dtd = {}) {
            return dtd + QStringLiteral("<r><versionNumber>") + version +
                   QStringLiteral("</versionNumber><url>") + url + QStringLiteral("</url></r>");
        };
        // Declares one entity, e, holding length characters. The total expansion of a row is this
        // length times the number of references to it.
        const auto entity = [](int length) {
            return QStringLiteral("<!DOCTYPE r [<!ENTITY e \"%1\">]>").arg(QString(length, u'x'));
        };
        const QString deep = QStringLiteral("nested deeper than 64");

        QTest::newRow("100 000 levels in url")
            << doc(QStringLiteral("2.0"), nested(100000, link)) << ""
            << "" << deep;
        QTest::newRow("100 000 levels in versionNumber")
            << doc(nested(100000, QStringLiteral("2.0")), link) << ""
            << "" << deep;
        QTest::newRow("100 000 levels beside them")
            << QStringLiteral("<r>%1<versionNumber>2.0</versionNumber></r>").arg(nested(100000, {}))
            << ""
            << "" << deep;
        // With no end tags the text is also not well-formed, but the expected error is the depth.
        // The limit therefore has to act while reading, before the end of the input is reached.
        QTest::newRow("100 000 levels, never closed")
            << QStringLiteral("<a>").repeated(100000) << ""
            << "" << deep;
        // The root and the url are two of the 64 levels.
        QTest::newRow("64 levels are read")
            << doc(QStringLiteral("2.0"), nested(62, link)) << "2.0" << link << "";
        QTest::newRow("65 levels are not") << doc(QStringLiteral("2.0"), nested(63, link)) << ""
                                           << "" << deep;

        QTest::newRow("versionNumber of 64 characters")
            << doc(QString(64, u'9'), link) << QString(64, u'9') << link << "";
        QTest::newRow("versionNumber of 65 characters") << doc(QString(65, u'9'), link) << ""
                                                        << ""
                                                        << "versionNumber longer than 64";
        // The text is 1, then 63 zeros inside a child element, then 2 in a CDATA section: 1 + 63 +
        // 1 = 65. The limit applies to the joined text, so splitting the value does not get round
        // it.
        QTest::newRow("versionNumber of 65 characters in parts")
            << doc(QStringLiteral("1<b>%1</b><![CDATA[2]]>").arg(QString(63, u'0')), link) << ""
            << ""
            << "versionNumber longer than 64";
        QTest::newRow("url of 2 048 characters") << doc(QStringLiteral("2.0"), QString(2048, u'u'))
                                                 << "2.0" << QString(2048, u'u') << "";
        QTest::newRow("url of 2 049 characters")
            << doc(QStringLiteral("2.0"), QString(2049, u'u')) << ""
            << ""
            << "url longer than 2048";
        QTest::newRow("predefined entities in the url")
            << doc(QStringLiteral("2.0"), QStringLiteral("https://e.com/?a=1&amp;b=2")) << "2.0"
            << QStringLiteral("https://e.com/?a=1&b=2") << "";
        QTest::newRow("an entity expanding the url to 2 000")
            << doc(QStringLiteral("2.0"), QStringLiteral("&e;").repeated(20), entity(100)) << "2.0"
            << QString(2000, u'x') << "";
        // 21 references of 100 characters give 2100, past 2048, though the references themselves
        // take only 63 characters. The length is measured after expansion; the row above stays
        // within it at 20 x 100 = 2000.
        QTest::newRow("an entity expanding the url past 2 048")
            << doc(QStringLiteral("2.0"), QStringLiteral("&e;").repeated(21), entity(100)) << ""
            << ""
            << "url longer than 2048";
        QTest::newRow("an entity expanding the version past 64")
            << doc(QStringLiteral("&e;&e;"), link, entity(40)) << ""
            << ""
            << "versionNumber longer than 64";
        // 150000 x 4000 is 600 million characters. The url is also far over its own limit, yet the
        // error must name the entity expansion.
        QTest::newRow("4 000 characters referenced 150 000 times")
            << doc(QStringLiteral("2.0"), QStringLiteral("&e;").repeated(150000), entity(4000))
            << ""
            << ""
            << "entities expand to more than";
        // The element n is otherwise ignored, so this shows that the expansion limit covers the
        // whole document and not just the two fields.
        QTest::newRow("the same in another element")
            << QStringLiteral("%1<r><versionNumber>2.0</versionNumber><n>%2</n></r>")
                   .arg(entity(4000), QStringLiteral("&e;").repeated(150000))
            << ""
            << ""
            << "entities expand to more than";
        // l0 is 2 characters and each of the nine levels above refers ten times to the one below,
        // so l9 would expand to 2 x 10^9 characters from a short declaration.
        QString laughs = QStringLiteral("<!DOCTYPE r [<!ENTITY l0 \"ha\">");
        for (int level = 1; level <= 9; ++level)
            laughs += QStringLiteral("<!ENTITY l%1 \"%2\">")
                          .arg(level)
                          .arg(QStringLiteral("&l%1;").arg(level - 1).repeated(10));
        laughs += QStringLiteral("]>");
        QTest::newRow("nested entities")
            << doc(QStringLiteral("2.0"), QStringLiteral("&l9;"), laughs) << ""
            << ""
            << "entities expand to more than";
        // 5 x 4000 = 20000 characters in an ignored element are accepted, so the expansion limit
        // must stay above that.
        QTest::newRow("a small expansion elsewhere is read")
            << QStringLiteral("%1<r><versionNumber>2.0</versionNumber><n>%2</n></r>")
                   .arg(entity(4000), QStringLiteral("&e;").repeated(5))
            << "2.0"
            << ""
            << "";
    }
    void boundsWhatIsRead()
    {
        QFETCH(QString, body);
        QFETCH(QString, version);
        QFETCH(QString, url);
        QFETCH(QString, error);
        const zyv::UpdateDescriptor read = readUpdateDescriptor(body);
        QVERIFY2(error.isEmpty() ? read.ok() : read.error.contains(error), qPrintable(read.error));
        // Unlike readsTheDescriptor, this compares the values on refusal too: a refused descriptor
        // must return both fields empty, with no partly read text.
        QCOMPARE(read.versionNumber, version);
        QCOMPARE(read.url, url);
    }

    // Mutated replies, seeded: whatever a broken or hostile server sends, the
    // reader returns, and what it accepts stays within its bounds.
    // ZYV_MUTATIONS sets the number of replies.
    void mutatedReplies()
    {
        bool ok = false;
        int rounds = qEnvironmentVariableIntValue("ZYV_MUTATIONS", &ok);
        // A variable that is unset, not a number, zero or negative falls back to 3000 rounds.
        if (!ok || rounds <= 0)
            rounds = 3000;
        const QStringList bases = {
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<update>\n"
                           "  <versionNumber>1.0.3</versionNumber>\n"
                           "  <url>https://example.com/get?a=1&amp;b=2</url>\n</update>"),
            QStringLiteral("<!DOCTYPE u [<!ENTITY v \"2.0\"><!ENTITY w \"&v;.&v;\">]>"
                           "<u><versionNumber>&w;</versionNumber><url>https://e/&v;</url></u>"),
            QStringLiteral("<r xmlns:x=\"urn:x\"><x:url>u</x:url><versionNumber><![CDATA[9]]>"
                           "<!-- c --></versionNumber></r>"),
        };
        // v and w are declared only in the second base, so in the others their references are
        // undefined. The NUL and U+FFFF pieces are characters XML 1.0 does not allow.
        const QStringList pieces = {
            QStringLiteral("<"),
            QStringLiteral(">"),
            QStringLiteral("&"),
            QStringLiteral(";"),
            QStringLiteral("&v;"),
            QStringLiteral("&w;"),
            QStringLiteral("&#0;"),
            QStringLiteral("&#x1F600;"),
            QStringLiteral("<a>"),
            QStringLiteral("</a>"),
            QStringLiteral("<url>"),
            QStringLiteral("</url>"),
            QStringLiteral("<versionNumber>"),
            QStringLiteral("</versionNumber>"),
            QStringLiteral("<![CDATA["),
            QStringLiteral("]]>"),
            QStringLiteral("\""),
            QStringLiteral("😀"),
            QStringLiteral("\u0000"),
            QStringLiteral("\uFFFF"),
            QStringLiteral("<!ENTITY z \"&w;&w;&w;&w;&w;&w;&w;&w;\">"),
            QStringLiteral("xmlns=\"urn:d\""),
        };
        // The fixed seed makes a failing round repeatable. Adding a piece or an extra draw shifts
        // every later reply, so round numbers are comparable only while this code is unchanged.
        QRandomGenerator random(20261223);
        int accepted = 0;
        for (int round = 0; round < rounds; ++round) {
            QString body = bases[random.bounded(int(bases.size()))];
            const int edits = 1 + random.bounded(4);
            for (int e = 0; e < edits; ++e) {
                // The + 1 lets an edit land at the very end, and keeps the bound positive when an
                // earlier truncation has emptied the body.
                const qsizetype at = random.bounded(int(body.size()) + 1);
                switch (random.bounded(6)) {
                case 0:
                    body.insert(at, pieces[random.bounded(int(pieces.size()))]);
                    break;
                case 1:
                    body.remove(at, random.bounded(1, 12));
                    break;
                case 2: { // a piece many times over
                    const QString piece = pieces[random.bounded(int(pieces.size()))];
                    body.insert(at, piece.repeated(random.bounded(1, 5000)));
                    break;
                }
                case 3: { // deep nesting
                    // One time in eight the nesting is extreme; otherwise it is 1 to 79 levels,
                    // which falls on both sides of the limit of 64.
                    const int levels = random.bounded(8) == 0 ? 100000 : random.bounded(1, 80);
                    body.insert(at, QStringLiteral("<a>").repeated(levels) +
                                        QStringLiteral("</a>").repeated(levels));
                    break;
                }
                case 4:
                    body.truncate(at);
                    break;
                default:
                    // One character repeated up to 2999 times, enough to pass either length limit.
                    // The range stops below 0xD800, so no lone surrogates are produced here.
                    body.insert(at, QString(random.bounded(1, 3000),
                                            QChar(char16_t(random.bounded(0x20, 0xD7FF)))));
                    break;
                }
            }
            const zyv::UpdateDescriptor read = readUpdateDescriptor(body);
            // Only the first 300 characters go into the message, since a body can hold hundreds of
            // thousands.
            const QString where = QStringLiteral("round %1: %2").arg(round).arg(body.left(300));
            if (read.ok()) {
                ++accepted;
                // These checks follow the constants, while the rows of boundsWhatIsRead_data spell
                // out 64 and 2048. Changing a limit means updating those rows.
                QVERIFY2(read.versionNumber.size() <= zyv::kMaxVersionLength, qPrintable(where));
                QVERIFY2(read.url.size() <= zyv::kMaxUrlLength, qPrintable(where));
                QVERIFY2(read.versionNumber == read.versionNumber.trimmed(), qPrintable(where));
                QVERIFY2(read.url == read.url.trimmed(), qPrintable(where));
            } else {
                QVERIFY2(read.versionNumber.isEmpty() && read.url.isEmpty(), qPrintable(where));
            }
            // The comparison takes whatever was read.
            CheckVersion(QStringLiteral("1.0.2"), read.versionNumber);
        }
        // The mutations leave some replies readable, or they would test little.
        qInfo("%d of %d mutated replies read", accepted, rounds);
        // With 3000 rounds the threshold is 60, so at least 61 replies must be accepted. Below 50
        // rounds the division gives 0 and one accepted reply is enough.
        QVERIFY2(accepted > rounds / 50, qPrintable(QString::number(accepted)));
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it; without that the program would not link.
QTEST_GUILESS_MAIN(TestVersionCheck)
#include "tst_version_check.moc"
