// The text maps of a written PDF name ideographs, not the radicals that share
// their glyphs, and keep every byte where it was; each text object carries the
// text it was drawn from, so that a reader gives back every character as typed.
#include "output/PdfText.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPicture>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace zyv;

namespace {

// A document of one page whose content is given, written as a PDF writer lays one out.
QByteArray onePage(const QByteArray &content)
{
    // The stream's length is not written in object 4 but refers to object 5, so a change to the
    // content affects object 5 and the offsets of what follows.
    const QList<QByteArray> objects = {
        "<<\n/Type /Catalog\n/Pages 2 0 R\n>>",
        "<<\n/Type /Pages\n/Kids \n[\n3 0 R\n]\n/Count 1\n>>",
        "<<\n/Type /Page\n/Parent 2 0 R\n/Contents 4 0 R\n/MediaBox [0 0 200 100]\n>>",
        "<<\n/Length 5 0 R\n>>\nstream\n" + content + "\nendstream",
        QByteArray::number(content.size()),
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype k = 0; k < objects.size(); ++k) {
        // The offset is taken before the object is appended, so it points at the object's number.
        // The header line is 9 bytes long, so object 1 gets offset 9.
        offsets.append(pdf.size());
        pdf += QByteArray::number(k + 1) + " 0 obj\n" + objects.at(k) + "\nendobj\n";
    }
    const qsizetype table = pdf.size();
    // Six entries: the free entry 0 and the five objects. Each takes exactly 20 bytes, line end
    // included, which lets a reader compute where an entry is instead of searching for it.
    pdf += "xref\n0 6\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    return pdf + "trailer\n<<\n/Size 6\n/Root 1 0 R\n>>\nstartxref\n" + QByteArray::number(table) +
           "\n%%EOF\n";
}

// The first page's content, found through the table as a reader finds it, or an
// empty array when an offset of the table misses its object.
QByteArray contentOf(const QByteArray &pdf)
{
    // The search runs from the end, where a PDF names its table. The word and its line end are 10
    // bytes, and the number after them runs to the next line end.
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    const qsizetype table = pdf.mid(start + 10, 20).split('\n').value(0).toLongLong();
    if (!pdf.sliced(table).startsWith("xref\n0 6\n"))
        return {};
    // Entry 0 is the free one and names no object, so the check covers objects 1 to 5. This is how
    // a test notices that a longer stream has moved object 5 without its offset being updated.
    for (int k = 1; k < 6; ++k) {
        const qsizetype at = pdf.mid(table + 10 + 20 * k, 10).toLongLong();
        if (!pdf.sliced(at).startsWith(QByteArray::number(k) + " 0 obj"))
            return {};
    }
    const qsizetype object = pdf.mid(table + 10 + 20 * 4, 10).toLongLong();
    // Object 4 holds the page's content, which begins after the 7 bytes of "stream" and its line
    // end. It must not contain a line starting with endstream itself.
    const qsizetype data = pdf.indexOf("stream\n", object) + 7;
    return pdf.mid(data, pdf.indexOf("\nendstream", data) - data);
}

// How a recording's text is drawn.
enum How
{
    AtPoint,
    Wrapped,
    Turned,
    Clipped,
    Translucent,
    Bold,
    AmongPaths,
};

// ActualText is written as UTF-16 in hex, with FEFF as its byte order mark: 30F33000 is ン followed
// by an ideographic space. The caller adds the EMC that closes the span.
QByteArray span(const char *hex)
{
    return "/Span <</ActualText <FEFF" + QByteArray(hex) + ">>> BDC\n";
}

} // namespace

// Some tests use small documents written by hand, where each expected byte is known; others draw
// with QPainter and compare the results. withJapaneseTextMaps corrects the font maps,
// withActualText adds the spans, and textRunsOf and recordedTextRuns supply the texts for them.
class TestPdfText : public QObject
{
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("text");
        QTest::newRow("moon radical") << 0x2F49 << 0x6708;  // ⽉ → 月
        QTest::newRow("sun radical") << 0x2F47 << 0x65E5;   // ⽇ → 日
        QTest::newRow("power radical") << 0x2F12 << 0x529B; // ⼒ → 力
        QTest::newRow("see radical") << 0x2F92 << 0x898B;   // ⾒ → 見
        // A radical with no ideograph to stand for it is returned unchanged, as are ordinary
        // characters.
        QTest::newRow("supplement, no ideograph") << 0x2E81 << 0x2E81;
        QTest::newRow("ideograph") << 0x6708 << 0x6708;
        QTest::newRow("kana") << 0x30D5 << 0x30D5;
        // Spaces and dots are mapped as well: an em space becomes the ideographic space U+3000,
        // and a tab becomes a plain space.
        QTest::newRow("em space") << 0x2003 << 0x3000;
        QTest::newRow("tab") << 0x0009 << 0x0020;
        QTest::newRow("hyphenation point") << 0x2027 << 0x30FB;
        QTest::newRow("wave dash") << 0x301C << 0xFF5E; // 「7月～9月」 as typed
        // The target of the row above maps to itself, so converting a text twice does no harm.
        QTest::newRow("full-width tilde") << 0xFF5E << 0xFF5E;
        QTest::newRow("latin") << 0x0041 << 0x0041;
    }
    void codes()
    {
        QFETCH(int, code);
        QFETCH(int, text);
        QCOMPARE(int(japaneseTextCode(char16_t(code))), text);
    }

    void maps()
    {
        // The sample has each form of entry: a list, in which 7A7A is no radical and 2f47 is in
        // lower case, a range of a single code, a range of two codes, and a bfchar pair. The last
        // line looks like an entry but lies outside the maps.
        const QByteArray before = "stream\n"
                                  "3 beginbfrange\n"
                                  "<0000> <0000> <0000>\n"
                                  "<0001> <0003> [<7A7A> <2F49> <2f47>]\n"
                                  "<0004> <0004> <2F12>\n"
                                  "<0005> <0006> <2F00>\n"
                                  "endbfrange\n"
                                  "1 beginbfchar\n"
                                  "<0007> <2F92>\n"
                                  "endbfchar\n"
                                  "<2F49> outside any map\n";
        // The two-code range stays because its second value is counted up from the first: with
        // 4E00 in place of 2F00 the second code would read 4E01, but the radical 2F01 stands for
        // 4E28.
        const QByteArray after = "stream\n"
                                 "3 beginbfrange\n"
                                 "<0000> <0000> <0000>\n"
                                 "<0001> <0003> [<7A7A> <6708> <65E5>]\n"
                                 "<0004> <0004> <529B>\n"
                                 "<0005> <0006> <2F00>\n" // counts up: left alone
                                 "endbfrange\n"
                                 "1 beginbfchar\n"
                                 "<0007> <898B>\n"
                                 "endbfchar\n"
                                 "<2F49> outside any map\n";
        const QByteArray fixed = withJapaneseTextMaps(before);
        QCOMPARE(fixed, after);
        // Four hex digits replace four, so no offset in a document's table has to change.
        QCOMPARE(fixed.size(), before.size());
    }

    // Each text object in a span with its text, in order; a page whose text objects
    // are not its runs stays as it is.
    void spans_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<QByteArray>("marked");
        const QByteArray two = "q\nBT\n/F7 20 Tf\n<0001> Tj\nET\nQ\nBT\n<0002> Tj\nET\n";
        // The span opens before BT and closes after ET, so it encloses the whole text object. The
        // q and Q around the first one stay outside it.
        QTest::newRow("two runs") << two << QStringList{u"ン\u3000"_s, u"No. 20"_s}
                                  << "q\n" + span("30F33000") +
                                         "BT\n/F7 20 Tf\n<0001> Tj\nET\nEMC\nQ\n" +
                                         span("004E006F002E002000320030") +
                                         "BT\n<0002> Tj\nET\nEMC\n";
        // With one run for two text objects there is no telling which text belongs where, so
        // nothing is marked, not even the first.
        QTest::newRow("a run missing") << two << QStringList{u"ン"_s} << two;
        QTest::newRow("a run too many") << two << QStringList{u"a"_s, u"b"_s, u"c"_s} << two;
        // An empty third column means that the document must come back unchanged; spans() treats
        // it like a column equal to the content.
        QTest::newRow("no text") << QByteArray("q\n0 0 m\nQ\n") << QStringList() << QByteArray();
        // The text object already contains a marked span of its own. One run matches one text
        // object here, yet no second span may be put around it.
        const QByteArray bold =
            "BT\n<0001> Tj\n/Span << /ActualText <> >> BDC\n<0001> Tj\nEMC\nET\n";
        QTest::newRow("the writer's own span") << bold << QStringList{u"見"_s} << bold;
        // The counts agree, but an empty text gives no span.
        QTest::newRow("an empty run")
            << QByteArray("BT\nET\n") << QStringList{QString()} << QByteArray("BT\nET\n");
    }
    void spans()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, runs);
        QFETCH(QByteArray, marked);
        const QByteArray pdf = onePage(content);
        // The two helpers are checked against each other first, so that a mistake in them does not
        // look like one in withActualText.
        QCOMPARE(contentOf(pdf), content);
        // The outer list has one entry per page, and each entry holds that page's runs.
        const QByteArray out = withActualText(pdf, {runs});
        if (marked.isEmpty() || marked == content) {
            QCOMPARE(out, pdf);
        } else {
            // contentOf also follows the table, so this fails if the inserted bytes have moved an
            // object and its offset still has the old value.
            QCOMPARE(contentOf(out), marked);
            QVERIFY(out.startsWith("%PDF-1.4\n"));
            QVERIFY(out.endsWith("%%EOF\n"));
        }
    }

    void unreadableDocumentsStayAsTheyAre()
    {
        const QByteArray pdf = onePage("BT\n<0001> Tj\nET\n");
        // The table now announces nine entries but has six. The replacement is as long as the
        // original, so every offset is still right and only the count is wrong.
        QByteArray badTable = pdf;
        badTable.replace("xref\n0 6", "xref\n0 9");
        // In the second document the offset 12 falls inside the word startxref, where no table
        // begins; in the last one the cut has removed the end of the file, with the table's
        // position.
        for (const QByteArray &bytes :
             {QByteArray(), QByteArray("%PDF-1.4\nstartxref\n12\n%%EOF\n"), badTable,
              pdf.left(pdf.size() / 2)})
            QCOMPARE(withActualText(bytes, {{u"a"_s}}), bytes);
    }

    // Drawn by the PDF writer and read back by pdftotext, as typed.
    void readBackAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("ideographic space, digits") << u"No. 20261225-003\u3000第2版"_s;
        QTest::newRow("title") << u"ソルネファン\u3000ご提案書\u3000【設置プラン図】"_s;
        QTest::newRow("full-width tilde") << u"冬季\u300011月～2月"_s;
        QTest::newRow("units") << u"設定温度 2℃ 広さ 120㎡"_s;
        QTest::newRow("full-width forms") << u"天井カセット（４方向）＜冷房時＞＝900hr"_s;
        QTest::newRow("radical look-alikes") << u"7月 見積書 電力"_s;
    }
    void readBackAsTyped()
    {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are not installed (./dev.sh installs them)");
        QFETCH(QString, typed);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one painter unit is one point, so the writer and textRunsOf lay the
        // text out on the same scale.
        writer.setResolution(72);
        const QSize page = writer.pageLayout().paintRectPixels(72).size();
        // One function draws for both the writer and textRunsOf, so the runs come from the same
        // drawing calls as the text objects they are matched with.
        const auto draw = [&](QPainter *painter) {
            QFont font(u"Noto Sans CJK JP"_s);
            font.setPixelSize(20);
            painter->setFont(font);
            painter->drawText(QPointF(40, 60), typed);
        };
        QPainter painter(&writer);
        draw(&painter);
        // The writer completes the document only when painting ends; until then the bytes lack
        // their table.
        painter.end();
        // The maps are corrected first. That changes no length, so the table still fits when
        // withActualText follows it to the page's content.
        const QByteArray pdf =
            withActualText(withJapaneseTextMaps(bytes), {textRunsOf(page, draw)});
        const auto run = [](const QString &tool, const QStringList &arguments,
                            const QByteArray &input) {
            QProcess process;
            process.start(tool, arguments);
            process.write(input);
            // The tools read the document from standard input and wait for its end; with the
            // channel left open they would wait until the timeout.
            process.closeWriteChannel();
            process.waitForFinished(30000);
            // A table that misses its objects is reported while the reader mends it.
            return std::pair{process.readAllStandardOutput(), process.readAllStandardError()};
        };
        const auto [text, complaints] =
            run(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, u"-"_s, u"-"_s}, pdf);
        // pdftotext adds a line end and a form feed after the page, which trimmed() removes. No
        // typed text begins or ends with a space, so nothing of its own is lost.
        QCOMPARE(QString::fromUtf8(text).trimmed(), typed);
        QCOMPARE(complaints, QByteArray());
        // The page looks as it did.
        const QStringList render = {u"-r"_s, u"50"_s, u"-gray"_s, u"-"_s};
        const QByteArray before = run(u"pdftoppm"_s, render, bytes).first;
        // P5 begins a binary grey image. Without this check two failed runs with empty output
        // would compare as equal.
        QVERIFY(before.startsWith("P5"));
        QCOMPARE(run(u"pdftoppm"_s, render, pdf).first, before);
    }

    // The texts read from a recording are the runs its play hands a document's
    // writer, in the same order, however they were drawn.
    void recordedRunsArePlayedRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("how");
        QTest::newRow("one line") << u"株式会社サンプル 御中"_s << int(AtPoint);
        QTest::newRow("scripts and digits")
            << u"ファン VN-07 4台（試算に入りません）"_s << int(AtPoint);
        QTest::newRow("title") << u"ソルネファン\u3000ご提案書\u3000【設置プラン図】"_s
                               << int(AtPoint);
        // The box is 220 wide, so this sentence breaks into several lines, which must appear in
        // both lists in the same order.
        QTest::newRow("wrapped in a box")
            << u"空調設定温度を2℃上げることにより、消費電力を20％節電できるものとする。"_s
            << int(Wrapped);
        QTest::newRow("turned and scaled") << u"10m 設置プラン"_s << int(Turned);
        QTest::newRow("partly clipped") << u"見積有効期限 2026年01月07日"_s << int(Clipped);
        QTest::newRow("translucent pen") << u"※運転時間：900hr"_s << int(Translucent);
        QTest::newRow("bold") << u"節電効果(試算)　夏季"_s << int(Bold);
        // Records of more than 254 bytes carry their length in four bytes.
        QTest::newRow("among long paths") << u"機器の大きさは目安です"_s << int(AmongPaths);
        // Only the page number that every row draws is left, which is why one run is enough for
        // this row.
        QTest::newRow("no text") << QString() << int(AtPoint);
    }
    void recordedRunsArePlayedRuns()
    {
        QFETCH(QString, text);
        QFETCH(int, how);
        QPicture picture;
        {
            // The inner block ends the painter, and with it the recording, before the picture's
            // bytes are read.
            QPainter p(&picture);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            QFont font(u"Noto Sans CJK JP"_s);
            font.setPixelSize(18);
            font.setBold(how == Bold);
            p.setFont(font);
            p.setPen(how == Translucent ? QColor(20, 40, 60, 120) : QColor(20, 40, 60));
            if (how == AmongPaths) {
                // Two hundred points make the path's record far longer than 254 bytes, so the
                // reader must skip it by its long length to find the text behind it.
                QPainterPath long_;
                for (int k = 0; k < 200; ++k)
                    long_.lineTo(k * 3, (k % 7) * 5);
                p.drawPath(long_);
            }
            // The text starts at 10 and runs past the clip's edge at 120. The run is compared as a
            // whole text, not as its visible part.
            if (how == Clipped)
                p.setClipRect(QRectF(0, 0, 120, 200));
            if (how == Turned) {
                p.translate(300, 200);
                p.rotate(90);
                p.scale(1.5, 1.5);
            }
            if (!text.isEmpty()) {
                if (how == Wrapped)
                    p.drawText(QRectF(10, 10, 220, 200), Qt::TextWordWrap, text);
                else
                    p.drawText(QPointF(10, 40), text);
            }
            // Drawn under whatever transform or clip the row has set: when turned, this line is
            // turned too, and when clipped, its box at 300 lies below the clip, which ends at 200.
            p.drawText(QRectF(10, 300, 400, 30), Qt::AlignCenter, u"ページ 2 / 7"_s);
            if (how == AmongPaths)
                p.drawEllipse(QRectF(5, 5, 50, 30));
        }
        // The view copies nothing, so the picture must outlive the call.
        const auto runs =
            recordedTextRuns(QByteArrayView(picture.data(), qsizetype(picture.size())));
        QVERIFY(runs.has_value());
        const QStringList played = textRunsOf(QSize(842, 595), [&](QPainter *on) {
            // Scales the recording's own resolution to points: at 96 dots per inch the factor is
            // 0.75.
            on->scale(72.0 / picture.logicalDpiX(), 72.0 / picture.logicalDpiY());
            on->drawPicture(0, 0, picture);
        });
        QCOMPARE(*runs, played);
        // Two empty lists would be equal too, so a minimum is required. It is a lower bound
        // because one line of text can be split into several runs.
        QVERIFY(played.size() >= (text.isEmpty() ? 1 : 2));
    }

    // What is not a whole recording gives nothing, and the page is played instead.
    void unreadableRecordings_data()
    {
        QTest::addColumn<int>("cut");
        QTest::newRow("empty") << 0;
        QTest::newRow("the tag only") << 4;
        // A negative number counts from the end: the last 30 bytes are removed, whatever the size
        // of the recording.
        QTest::newRow("cut in its records") << -30;
    }
    void unreadableRecordings()
    {
        QFETCH(int, cut);
        QPicture picture;
        {
            QPainter p(&picture);
            for (int k = 0; k < 20; ++k)
                p.drawText(QPointF(10, 20 * k), u"行 %1"_s.arg(k));
        }
        const QByteArray bytes(picture.data(), qsizetype(picture.size()));
        // The whole recording must be readable first; otherwise the refusals below would prove
        // nothing about the cut.
        QVERIFY(recordedTextRuns(bytes).has_value());
        const QByteArray part = bytes.left(cut >= 0 ? cut : bytes.size() + cut);
        QVERIFY(!recordedTextRuns(part).has_value());
        // All the records are there, but the four bytes of the tag at the start are wrong, and
        // that alone must be enough to refuse it.
        QVERIFY(!recordedTextRuns(QByteArray("QPIX") + bytes.mid(4)).has_value());
    }

    // A map that breaks off within a value or has no end, and a value that is not hex, must all
    // come back byte for byte, as must an empty document.
    void brokenMapsStayAsTheyAre()
    {
        for (const QByteArray &pdf :
             {QByteArray("1 beginbfrange\n<0001> <0001> <2F4"), QByteArray("beginbfchar <2F49"),
              QByteArray("beginbfrange\n<0001> <0001> <ZZZZ>\nendbfrange\n"), QByteArray()})
            QCOMPARE(withJapaneseTextMaps(pdf), pdf);
    }
};

// Drawing text needs fonts and so a GUI application object, which the guiless main would not
// create.
QTEST_MAIN(TestPdfText)
#include "tst_pdf_text.moc"
