// The mail that sends the exported proposal: its texts, whether the export is
// still current, and the forms in which mail applications take an attachment.
#include "output/MailMessage.h"
#include "platform/MailComposer.h"

#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

// The values of Thunderbird's -compose argument: key='value' pairs split at the
// commas outside quotes.
QMap<QString, QString> composeValues(const QString &argument)
{
    // QMap keeps its keys sorted, so a caller sees them in alphabetical order and not in the order
    // of the argument; a key given twice keeps its last value.
    QMap<QString, QString> values;
    // For subject='a, b',body='c' the loop gathers subject and "a, b", stores them at the comma
    // after the closing quote, and leaves body and "c" for the insert after the loop.
    QString key, value;
    bool inKey = true, quoted = false;
    for (const QChar c : argument) {
        // Between quotes commas and equals signs are plain text and only the next straight quote
        // ends the value. There is no escape, so an apostrophe inside a value would close it
        // early.
        if (quoted) {
            if (c == u'\'')
                quoted = false;
            else
                value += c;
        } else if (c == u'\'') {
            quoted = true;
        } else if (c == u',') {
            // std::exchange hands over the finished pair and empties both strings, so the next
            // pair does not start with leftovers.
            values.insert(std::exchange(key, {}), std::exchange(value, {}));
            inKey = true;
        } else if (inKey && c == u'=') {
            // Only the first equals sign of a pair divides it; once inKey is false, a later
            // unquoted one falls through to the value.
            inKey = false;
        } else {
            (inKey ? key : value) += c;
        }
    }
    // The last pair has no comma after it, so it is stored here. An empty argument therefore gives
    // one entry with an empty key.
    values.insert(key, value);
    return values;
}

} // namespace

// Qt Test runs each slot once for every row of the slot of the same name ending in _data. QFETCH
// must name a column and its exact type as addColumn declared them.
class TestMailMessage : public QObject
{
    Q_OBJECT
private slots:
    void subject_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("subject");
        QTest::newRow("a name") << u"山田工業"_s << u"ソルネファン　ご提案書（山田工業様）"_s;
        // Without a client the brackets hold a placeholder, and no 様 follows it.
        QTest::newRow("none") << QString() << u"ソルネファン　ご提案書（案件名なし）"_s;
        QTest::newRow("a slash, as the folders name it")
            << u"A/B"_s << u"ソルネファン　ご提案書（A_B様）"_s;
        // A name that already ends in 様 does not get a second one.
        QTest::newRow("typed with 様") << u"山田様"_s << u"ソルネファン　ご提案書（山田様）"_s;
    }
    void subject()
    {
        QFETCH(QString, client);
        QFETCH(QString, subject);
        MailFacts facts;
        facts.clientName = client;
        QCOMPARE(mailSubject(facts), subject);
    }

    void body_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("has");
        QTest::addColumn<QStringList>("hasNot");
        QTest::newRow("in the library")
            << u"20261225-003"_s
            << QStringList{u"山田工業様\n"_s, u"ご提案書番号：20261225-003（第2版）"_s,
                           u"お見積り合計：1,234,000円（税抜）"_s, u"添付のPDF"_s,
                           u"ZYV商事　東京支店　佐藤"_s}
            << QStringList{u"様様"_s};
        // Without a number the whole number line goes, revision included, although body() still
        // passes 2 as the revision. The total does not depend on the number.
        QTest::newRow("no number yet")
            << QString() << QStringList{u"お見積り合計：1,234,000円（税抜）"_s}
            << QStringList{u"ご提案書番号"_s, u"第2版"_s};
    }
    void body()
    {
        QFETCH(QString, number);
        QFETCH(QStringList, has);
        QFETCH(QStringList, hasNot);
        // The values are given by position, so their order must follow the members of MailFacts.
        // The total arrives as bare digits with commas; the body adds 円 and the tax note, and
        // joins the last three values with ideographic spaces.
        MailFacts facts{u"山田工業"_s, number,        2,        u"1,234,000"_s,
                        u"ZYV商事"_s,  u"東京支店"_s, u"佐藤"_s};
        const QString text = mailBody(facts);
        for (const QString &part : has)
            QVERIFY2(text.contains(part), qPrintable(part));
        for (const QString &part : hasNot)
            QVERIFY2(!text.contains(part), qPrintable(part));
    }

    void currentSinceExport_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("unchanged");
        // The first three rows are changes that leave the exported PDF current; each of the others
        // must make it count as out of date.
        QTest::newRow("nothing") << u""_s << true;
        QTest::newRow("another tab") << u"tab"_s << true;
        QTest::newRow("the bookkeeping of the record") << u"record"_s << true;
        QTest::newRow("a quotation count") << u"quotation"_s << false;
        QTest::newRow("an icon moved") << u"icon"_s << false;
        QTest::newRow("the client's name") << u"client"_s << false;
        QTest::newRow("the notice on the pages") << u"keisai"_s << false;
        QTest::newRow("another revision") << u"revision"_s << false;
        QTest::newRow("another photo") << u"photo"_s << false;
    }
    void currentSinceExport()
    {
        QFETCH(QString, change);
        QFETCH(bool, unchanged);
        Proposal exported;
        exported.record.number = u"20261225-003"_s;
        exported.record.exported = true;
        exported.registration.clientName = u"山田工業"_s;
        // The "icon" change writes to icons[0], so the exported state needs one icon to move.
        exported.icons.append(ProposalIcon{});
        exported.photo.image = QImage(4, 4, QImage::Format_RGB32);
        exported.screen.activeTab = u"tab1"_s;
        // Starting from a full copy means that each row differs only in what its branch changes;
        // "nothing" matches no branch and compares the plain copy.
        Proposal now = exported;
        if (change == u"tab") {
            now.screen.activeTab = u"tab5"_s;
            now.screen.shown = {u"ctnMitsumori"_s};
        } else if (change == u"record") {
            // Number and revision stay as they were; only the exported flag and the time of change
            // differ, and neither may count.
            now.record.exported = false;
            now.changed = QDateTime::currentDateTimeUtc();
        } else if (change == u"quotation") {
            now.quotation.buzaiCounts[0] = 2;
        } else if (change == u"icon") {
            now.icons[0].pos = QPointF(10, 0);
        } else if (change == u"client") {
            now.registration.clientName = u"山田商事"_s;
        } else if (change == u"keisai") {
            now.screen.keisaiShown = !now.screen.keisaiShown;
        } else if (change == u"revision") {
            // Unlike the exported flag, the revision is a part of the record that does count.
            now.record.revision = 2;
        } else if (change == u"photo") {
            // The new image has the size and format of the old one, so a comparison of those alone
            // would wrongly call the photo unchanged.
            now.photo.image = QImage(4, 4, QImage::Format_RGB32);
        }
        QCOMPARE(unchangedSinceExport(exported, now), unchanged);
    }

    void form_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("form");
        // The forms are stored as int, and form() casts the result to int as well, so that both
        // sides of its comparison have one type.
        const int tb = int(MailForm::Thunderbird), ev = int(MailForm::Evolution),
                  xdg = int(MailForm::XdgEmail);
        // The five Thunderbird rows vary in prefix, suffix and capitals, and icedove does not
        // contain the word at all, so no single exact id is enough.
        QTest::newRow("thunderbird") << u"thunderbird.desktop"_s << tb;
        QTest::newRow("flatpak") << u"net.thunderbird.Thunderbird.desktop"_s << tb;
        QTest::newRow("esr") << u"thunderbird-esr.desktop"_s << tb;
        QTest::newRow("mozilla") << u"org.mozilla.Thunderbird.desktop"_s << tb;
        QTest::newRow("icedove") << u"icedove.desktop"_s << tb;
        QTest::newRow("evolution") << u"org.gnome.Evolution.desktop"_s << ev;
        // A client that is not recognised falls back to the xdg-email form, and so does an empty
        // id.
        QTest::newRow("kmail") << u"org.kde.kmail2.desktop"_s << xdg;
        QTest::newRow("none set") << QString() << xdg;
    }
    void form()
    {
        QFETCH(QString, id);
        QFETCH(int, form);
        QCOMPARE(int(mailFormFor(id)), form);
    }

    void execCommand_data()
    {
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QStringList>("command");
        // The field code %u disappears completely; no empty argument stays in its place.
        QTest::newRow("plain") << u"thunderbird %u"_s << QStringList{u"thunderbird"_s};
        QTest::newRow("options kept")
            << u"/usr/bin/evolution --component=mail %U"_s
            << QStringList{u"/usr/bin/evolution"_s, u"--component=mail"_s};
        // Unescaped, the line reads "/opt/my mail/tb" -P "a \"b\"" %u. Quotes keep a word with
        // spaces together and are removed, while \" inside them gives a plain quote.
        QTest::newRow("quoted path") << u"\"/opt/my mail/tb\" -P \"a \\\"b\\\"\" %u"_s
                                     << QStringList{u"/opt/my mail/tb"_s, u"-P"_s, u"a \"b\""_s};
        // The markers @@u and @@ enclose the file argument, so they go together with %u; the
        // option --file-forwarding stays.
        QTest::newRow("sandbox markers")
            << u"/usr/bin/flatpak run --command=thunderbird --file-forwarding net.thunderbird.Thunderbird @@u %u @@"_s
            << QStringList{u"/usr/bin/flatpak"_s, u"run"_s, u"--command=thunderbird"_s,
                           u"--file-forwarding"_s, u"net.thunderbird.Thunderbird"_s};
        // %% stands for one literal percent sign, while %i and %c are dropped like %u.
        QTest::newRow("a percent sign")
            << u"mail --x=100%% %i %c"_s << QStringList{u"mail"_s, u"--x=100%"_s};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void execCommand()
    {
        QFETCH(QString, exec);
        QFETCH(QStringList, command);
        QCOMPARE(desktopExecCommand(exec), command);
    }

    // Quotes, commas and ampersands in the case name cannot end a value early.
    void arguments_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << u"ご提案書（山田様）"_s << u"/home/u/山田様/山田様_提案書.pdf"_s;
        QTest::newRow("quotes and commas")
            << u"ご提案書（O'Hara, Smith & Co様）"_s
            << u"/home/u/O'Hara, Smith & Co様/O'Hara, Smith & Co様_提案書.pdf"_s;
        // Here %20 is typed text, not an encoded space, so it has to come back as the same three
        // characters.
        QTest::newRow("mailto's own marks") << u"a=b?c#d%20e+f"_s << u"/h/a=b?c#d%20e+f.pdf"_s;
    }
    void arguments()
    {
        QFETCH(QString, subject);
        QFETCH(QString, path);
        const MailDraft draft{subject, u"一行目\n二行目, 'です'"_s, path};
        // Thunderbird's values are enclosed in straight quotes, so that form is expected to carry
        // ’ instead. The other two forms must keep the subject exactly as given.
        QString typographic = subject;
        typographic.replace(u'\'', u'\u2019');

        const QStringList tb = mailArguments(MailForm::Thunderbird, draft);
        QCOMPARE(tb.size(), 2);
        QCOMPARE(tb.first(), u"-compose"_s);
        const QMap<QString, QString> values = composeValues(tb.at(1));
        // The list is alphabetical because the map sorts its keys. Comparing all keys also shows
        // that no comma inside a text has split off an extra pair.
        QCOMPARE(values.keys(), (QStringList{u"attachment"_s, u"body"_s, u"subject"_s}));
        QCOMPARE(values.value(u"subject"_s), typographic);
        QCOMPARE(values.value(u"body"_s), u"一行目\n二行目, \u2019です\u2019"_s);
        // The path must keep its straight apostrophe, since ’ would name another file. It can pass
        // between the quotes only percent-encoded, and toLocalFile() decodes it.
        QCOMPARE(QUrl(values.value(u"attachment"_s)).toLocalFile(), path);

        const QStringList ev = mailArguments(MailForm::Evolution, draft);
        QCOMPARE(ev.size(), 1);
        QVERIFY(ev.first().startsWith(u"mailto:?subject="_s));
        // The query is taken still encoded, so that an ampersand from "Smith & Co" stays %26 and
        // is not mistaken for a separator.
        const QUrlQuery query(QUrl(ev.first()).query(QUrl::FullyEncoded));
        QCOMPARE(query.queryItems().size(), 3);
        QCOMPARE(query.queryItemValue(u"subject"_s, QUrl::FullyDecoded), subject);
        QCOMPARE(query.queryItemValue(u"body"_s, QUrl::FullyDecoded), draft.body);
        // The attachment is a URL inside a URL and is decoded twice: a typed %20 is %2520 in the
        // file URL and %252520 in the query.
        QCOMPARE(QUrl(query.queryItemValue(u"attach"_s, QUrl::FullyDecoded)).toLocalFile(), path);

        // Here each text is an argument of its own, so nothing is quoted or encoded, and the file
        // is given as a plain path.
        QCOMPARE(
            mailArguments(MailForm::XdgEmail, draft),
            (QStringList{u"--subject"_s, subject, u"--body"_s, draft.body, u"--attach"_s, path}));
    }
};

QTEST_GUILESS_MAIN(TestMailMessage)
#include "tst_mail_message.moc"
