// The text maps of a written PDF name ideographs, not the radicals that share
// their glyphs, and keep every byte where it was.
#include "output/PdfText.h"

#include <QTest>

using namespace zyv;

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
        QTest::newRow("supplement, no ideograph") << 0x2E81 << 0x2E81;
        QTest::newRow("ideograph") << 0x6708 << 0x6708;
        QTest::newRow("kana") << 0x30D5 << 0x30D5;
        QTest::newRow("em space") << 0x2003 << 0x3000;
        QTest::newRow("tab") << 0x0009 << 0x0020;
        QTest::newRow("hyphenation point") << 0x2027 << 0x30FB;
        QTest::newRow("wave dash") << 0x301C << 0xFF5E; // 「7月～9月」 as typed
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
        QCOMPARE(fixed.size(), before.size());
    }

    void brokenMapsStayAsTheyAre()
    {
        for (const QByteArray &pdf :
             {QByteArray("1 beginbfrange\n<0001> <0001> <2F4"), QByteArray("beginbfchar <2F49"),
              QByteArray("beginbfrange\n<0001> <0001> <ZZZZ>\nendbfrange\n"), QByteArray()})
            QCOMPARE(withJapaneseTextMaps(pdf), pdf);
    }
};

QTEST_MAIN(TestPdfText)
#include "tst_pdf_text.moc"
