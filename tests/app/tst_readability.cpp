// The screens can be read at arm's length: every colour pair of the theme meets
// WCAG 2.1 AA, and the texts on the stage are large enough.
#include "AppFixture.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "platform/stage/Clip.h"
#include "platform/stage/DropDown.h"
#include "platform/stage/TextInput.h"
#include "platform/stage/TextLabel.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QSet>
#include <QStyleOptionGraphicsItem>
#include <QTest>

using namespace zyvtest;
using namespace Qt::StringLiterals;
namespace theme = zyv::theme;

// Measures whether the screens can be read and touched: contrast of the theme's colours, window
// texts against their boxes, gaps on drawn windows, graphs and buttons, and the sizes of controls
// and letters. Colour and wording checks ask the theme and design tables directly, while layout
// checks build a new AppFixture and look at its scene. Where geometry can't tell what the eye
// sees, an item or card is painted into an image and its pixels are searched for ink. Loops over
// the scene count what they examined, so they can't pass by finding nothing.
class TestReadability : public QObject
{
    Q_OBJECT
private slots:
    void contrastRatio_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21.
        // Swapping the two colours must not change it.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
        // Reference values of the WCAG formula.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        // Pure blue has a luminance of 0.0722, so the ratio is 1.05 / 0.1222 = 8.59.
        QTest::newRow("#0000FF on white") << QColor(0, 0, 0xFF) << QColor(Qt::white) << 8.59;
        // Black at 128 / 255 over white reads as #7F7F7F.
        QTest::newRow("translucent") << QColor(0, 0, 0, 128) << QColor(Qt::white) << 4.0;
    }
    void contrastRatio()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, hence the tolerance of 0.01.
        QVERIFY2(qAbs(theme::contrastRatio(foreground, background) - ratio) < 0.01,
                 qPrintable(QString::number(theme::contrastRatio(foreground, background))));
    }

    void everyPairMeetsItsContrast_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("minimum");
        // Rows come from the theme's own table, so a pair added there is tested with no change
        // here, against the minimum it carries.
        for (const theme::ColourPair &pair : theme::colourPairs())
            QTest::newRow(qPrintable(pair.use))
                << pair.foreground << pair.background << pair.minimum;
    }
    void everyPairMeetsItsContrast()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(double, minimum);
        // Compared unrounded: 4.496 against a minimum of 4.5 fails, though the message prints it
        // as 4.50.
        const double ratio = theme::contrastRatio(foreground, background);
        QVERIFY2(
            ratio >= minimum,
            qPrintable(QStringLiteral("%1 : 1, needs %2 : 1").arg(ratio, 0, 'f', 2).arg(minimum)));
    }

    // Every window's wording is broken by hand: each line fits its box, so the
    // renderer never breaks a line inside a word.
    void windowTextsKeepTheirLineBreaks_data()
    {
        QTest::addColumn<QString>("name");
        for (const zyv::design::WindowText &t : zyv::design::windowTexts())
            QTest::newRow(qPrintable(t.name)) << t.name;
    }
    void windowTextsKeepTheirLineBreaks()
    {
        QFETCH(QString, name);
        const zyv::design::WindowText &t = zyv::design::windowText(name);
        QVERIFY(!t.title.isEmpty());
        QVERIFY(!t.body.isEmpty());
        // The title is measured as a single line, with its own font; the body's lines are measured
        // one by one with theirs.
        const QFontMetricsF title(theme::font(t.titleSize, true));
        QVERIFY2(title.horizontalAdvance(t.title) <= t.titleBox.width(), qPrintable(t.title));
        const QFontMetricsF body(theme::font(t.bodySize));
        const QStringList lines = t.body.split(QLatin1Char('\n'));
        for (const QString &line : lines)
            QVERIFY2(body.horizontalAdvance(line) <= t.bodyBox.width(),
                     qPrintable(
                         QStringLiteral("%1: %2 px").arg(line).arg(body.horizontalAdvance(line))));
        // Height is counted in line spacings, with one pixel allowed for rounding.
        QVERIFY2(lines.size() * body.lineSpacing() <= t.bodyBox.height() + 1,
                 qPrintable(QStringLiteral("%1 lines").arg(lines.size())));
        // A line never starts with a closing mark or a small kana.
        for (const QString &line : lines)
            QVERIFY2(!QStringLiteral("、。）」ゃゅょっャュョッー").contains(line.front()),
                     qPrintable(line));
    }

    // A message window is as tall as its text: the buttons stand a short gap
    // below the last line, whatever the length of the text shown.
    void messageWindowsFitTheirText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("message"); // the alternative text shown, if any
        // These five texts share errorMsgWindow, so its card has to fit each of them in turn. The
        // windows listed after them have no alternative text and leave the second column empty.
        for (const char *message : {"message2", "message12", "message13", "message51", "message11"})
            QTest::newRow(message)
                << QStringLiteral("errorMsgWindow") << QString::fromLatin1(message);
        for (const char *window : {"page02AlertWindow", "returnTopAlertWindow", "updateAlertWindow",
                                   "resumeErrorWindow", "resumeWindow"})
            QTest::newRow(window) << QString::fromLatin1(window) << QString();
        QTest::newRow("quitKept") << QStringLiteral("quitWindow") << QStringLiteral("quitKept");
        QTest::newRow("mailOpened")
            << QStringLiteral("page15deleteZumenFile") << QStringLiteral("mailOpened");
        QTest::newRow("leftOutQuoted")
            << QStringLiteral("leftOutWindow") << QStringLiteral("leftOutQuoted");
    }
    void messageWindowsFitTheirText()
    {
        QFETCH(QString, window);
        QFETCH(QString, message);
        // A new application for each row, so a message made visible for one row isn't still
        // showing in the next.
        AppFixture f;
        zyv::ProposalApp &app = f.app();
        if (!message.isEmpty())
            app.node(window + u'/' + message)->setVisible(true);
        // The left-out list, one line long.
        if (window == u"leftOutWindow"_s)
            app.label(window + u"/tbLeftOutKinds"_s)
                ->setText(zyv::design::leftOutEntry(true, u"VN-08"_s, 1, false));
        // The message and the list are in place before the window is shown, and the card is
        // measured only afterwards.
        app.showPanel(window);
        QGraphicsObject *card = app.node(window + QStringLiteral("/") + window + u"Card"_s);
        QVERIFY(card);
        const QRectF cardRect = card->sceneBoundingRect();
        // Starts at the card's bottom edge and moves up to the highest visible button. If no
        // button is found it stays there, and the check after the loop fails.
        qreal buttonsTop = cardRect.bottom();
        for (QGraphicsItem *child : card->childItems()) {
            auto *clip = qobject_cast<zyv::Clip *>(child->toGraphicsObject());
            if (clip && clip->isVisible() && clip->buttonMode()) {
                buttonsTop = std::min(buttonsTop, clip->sceneBoundingRect().top());
                QVERIFY(cardRect.contains(clip->sceneBoundingRect()));
            }
        }
        QVERIFY(buttonsTop < cardRect.bottom());
        QVERIFY(QRectF(0, 0, 1280, 752).contains(cardRect));

        // The lowest row of ink above the buttons, on the rendered card.
        QImage image(cardRect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Source and target have the same size, so one image pixel is one stage pixel and row 0 is
        // the top of the card.
        app.scene()->render(&painter, QRectF(QPointF(0, 0), cardRect.size()), cardRect);
        painter.end();
        const int top = int(buttonsTop - cardRect.top());
        // The card's own colour, taken in the middle, two pixels above the buttons, where the gap
        // should hold no text.
        const QColor surface = image.pixelColor(image.width() / 2, top - 2);
        int lastInk = 0;
        // The margins keep the card's edges out of the search. The break leaves only the inner
        // loop, so later rows overwrite lastInk and it ends as the lowest row with ink.
        for (int y = 24; y < top; ++y)
            for (int x = 30; x < image.width() - 30; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.lightness() - surface.lightness()) > 60) {
                    lastInk = y;
                    break;
                }
            }
        // With the buttons at row 200 and the last ink at row 176 the gap is 24, which passes. If
        // no ink is found, lastInk stays 0 and the gap is the whole height above the buttons.
        QVERIFY2(top - lastInk >= 12 && top - lastInk <= 40,
                 qPrintable(
                     QStringLiteral("%1 px between the text and the buttons").arg(top - lastInk)));
    }

    // The graphs' top tick label keeps clear of the graph's title, at the
    // widest figure a full form gives.
    void graphTitleClearOfTheTickLabels_data()
    {
        QTest::addColumn<QString>("graph");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::newRow("fee") << QStringLiteral("pageGraph/feeGraphNatsu")
                             << QStringLiteral("tbFeeMemoriChousei05")
                             << QStringLiteral("電気代 (円)");
        QTest::newRow("power") << QStringLiteral("pageGraph/powerGraphNatsu")
                               << QStringLiteral("tbPowerMemoriChousei05")
                               << QStringLiteral("電力量 (kWh)");
    }
    void graphTitleClearOfTheTickLabels()
    {
        QFETCH(QString, graph);
        QFETCH(QString, label);
        QFETCH(QString, title);
        AppFixture f;
        zyv::Clip *panel = f.app().clip(graph);
        QVERIFY(panel);
        zyv::TextLabel *tick = nullptr, *heading = nullptr;
        // Only the graph's direct children are searched: the tick label by its object name, the
        // title by the text it shows, so rewording the title means changing the table above.
        for (QGraphicsItem *child : panel->childItems())
            if (auto *text = qobject_cast<zyv::TextLabel *>(child->toGraphicsObject())) {
                if (text->objectName() == label)
                    tick = text;
                if (text->text() == title)
                    heading = text;
            }
        QVERIFY(tick && heading);
        // Where each one's ink lies in the graph: the label drawn on its own.
        const auto inkOf = [&](zyv::TextLabel *text) {
            // Drawn alone on a transparent image as large as the graph, so neither the bars nor
            // the other label can be mistaken for its ink.
            QImage image(panel->boundingRect().size().toSize(),
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            // paint() draws in the label's own coordinates; moving by its position puts both
            // labels' ink into the graph's coordinates, where they can be compared.
            painter.translate(text->pos());
            QStyleOptionGraphicsItem option;
            text->paint(&painter, &option, nullptr);
            painter.end();
            // Starts as a null rectangle and grows to enclose each pixel that is more than faintly
            // covered.
            QRect ink;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) > 64)
                        ink |= QRect(x, y, 1, 1);
            return ink;
        };
        // Set before measuring, because the width of the ink depends on the figure.
        tick->setText(QStringLiteral("140,000"));
        const QRect tickInk = inkOf(tick);
        const QRect titleInk = inkOf(heading);
        QVERIFY(!tickInk.isEmpty() && !titleInk.isEmpty());
        // The largest of the four gaps counts, since being clear in one direction is enough. Title
        // ink ending at row 20 and tick ink starting at row 30 are 10 apart whatever their
        // columns; if the two overlap, none of the gaps is positive.
        const int apart =
            std::max({titleInk.left() - tickInk.right(), tickInk.left() - titleInk.right(),
                      titleInk.top() - tickInk.bottom(), tickInk.top() - titleInk.bottom()});
        QVERIFY2(apart >= 8, qPrintable(QStringLiteral("%1 px apart").arg(apart)));
    }

    // The branch is named as the registration's field names it, in every window.
    void branchIsNamedAsTheField()
    {
        for (const zyv::design::WindowText &t : zyv::design::windowTexts()) {
            const QString text = t.title + t.body;
            // The full name contains the short word once, so equal counts mean that the short word
            // never stands alone. A text naming the branch once in full and once in short counts 2
            // against 1 and fails; one without it counts 0 and 0.
            QVERIFY2(text.count(QStringLiteral("支店")) ==
                         text.count(QStringLiteral("支店・営業所名")),
                     qPrintable(t.name));
        }
    }

    void eachCheckMessageHasATitleOfItsOwn()
    {
        QSet<QString> titles;
        const QStringList clips = {"message2",  "message51", "message52", "message61", "message62",
                                   "message63", "message11", "message12", "message13", "message14"};
        for (const QString &clip : clips) {
            const QString title = zyv::design::messageTitle(clip);
            QVERIFY2(!title.isEmpty(), qPrintable(clip));
            // Equal titles fall together in the set, which then holds fewer than the ten clips.
            titles.insert(title);
        }
        QCOMPARE(titles.size(), clips.size());
        QVERIFY(!titles.contains(QStringLiteral("入力内容をご確認ください")));
    }

    // Every button, drop-down and input is at least 44 x 44 stage pixels where
    // a finger can hit it.
    void everyControlIsAFingerWide()
    {
        AppFixture f;
        int seen = 0;
        // Lists hidden items too, so controls on pages and windows not shown at the start are
        // measured as well.
        for (QGraphicsItem *item : f.app().scene()->items()) {
            auto *object = dynamic_cast<QGraphicsObject *>(item);
            // An item that accepts no mouse button can't be pressed, so its size doesn't matter
            // here.
            if (!object || object->acceptedMouseButtons() == Qt::NoButton)
                continue;
            if (!qobject_cast<zyv::Clip *>(object) && !qobject_cast<zyv::DropDown *>(object) &&
                !qobject_cast<zyv::TextInput *>(object))
                continue;
            // Holds the photo's address for the program; never shown.
            if (object->objectName() == QStringLiteral("myPhotoFileURLTB"))
                continue;
            ++seen;
            // The shape is the part that takes a press. Mapping it to the scene includes the scale
            // of its parents: a control 60 wide inside a parent at half scale counts as 30 and
            // fails.
            const QRectF area = object->mapRectToScene(object->shape().boundingRect());
            QVERIFY2(area.width() >= 44 && area.height() >= 44,
                     qPrintable(QStringLiteral("%1: %2 x %3")
                                    .arg(object->objectName())
                                    .arg(area.width())
                                    .arg(area.height())));
        }
        QVERIFY(seen > 50);
    }

    // A button's picture and caption keep clear of its border: at least 8 px of
    // face on either side, measured on the drawn button.
    void buttonContentKeepsClearOfTheBorder_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *name : {"returnTopBtn", "pageTab/saveBtn", "pageTab/sendMailBtn",
                                 "pageTab/returnBtn", "page12WallLine/traceRectBtn"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void buttonContentKeepsClearOfTheBorder()
    {
        QFETCH(QString, button);
        AppFixture f;
        zyv::Clip *clip = f.app().clip(button);
        QVERIFY(clip);
        const QSize size = clip->boundingRect().size().toSize();
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        // Calls the button's own paint(), so only what it draws itself is in the image, not its
        // child items.
        clip->paint(&painter, &option, nullptr);
        painter.end();
        // Columns holding dark ink (text, pictogram or a dark border) between the
        // rounded corners.
        QList<bool> ink(size.width(), false);
        for (int x = 0; x < size.width(); ++x)
            for (int y = 16; y < size.height() - 16; ++y) {
                const QColor c = image.pixelColor(x, y);
                // Dark means a sum under 300 of 765: #606060 gives 288 and is ink, #808080 gives
                // 384 and is not.
                if (c.red() + c.green() + c.blue() < 300)
                    ink[x] = true;
            }
        // The border lies in the outer 4 px (drawn 2 px in, 2 px wide); ink there,
        // or just inside it, is a dark border's and is skipped.
        auto clearance = [&](int from, int step) {
            int x = from;
            while (std::abs(x - from) < 6 && !ink[x])
                x += step;
            while (std::abs(x - from) < 6 && ink[x])
                x += step;
            // No dark border ended within six columns and the sixth is blank, so the border is a
            // light one: the count starts behind its 4 px, as it would for a dark one.
            if (std::abs(x - from) == 6 && !ink[from + 5 * step])
                x = from + 4 * step;
            const int start = x;
            // Without any further ink the walk ends at the far edge, and the whole rest counts as
            // clear.
            while (x >= 0 && x < size.width() && !ink[x])
                x += step;
            return std::abs(x - start);
        };
        const int left = clearance(0, 1), right = clearance(size.width() - 1, -1);
        QVERIFY2(
            left >= 8 && right >= 8,
            qPrintable(
                QStringLiteral("%1: %2 px left, %3 px right").arg(button).arg(left).arg(right)));
    }

    // Texts the program writes: 16 px at least, footnotes 12 px at least.
    void textsAreLargeEnough()
    {
        AppFixture f;
        // The condition lines of the exported pages are footnotes too.
        const QStringList footnotes = {QStringLiteral("copyRight"), QStringLiteral("keisai"),
                                       QStringLiteral("jyoken1"), QStringLiteral("jyoken2")};
        int seen = 0;
        for (QGraphicsItem *item : f.app().scene()->items()) {
            auto *label = dynamic_cast<zyv::TextLabel *>(item);
            if (!label)
                continue;
            ++seen;
            // pixelSize() is -1 for a font set in points, so such a label fails here too.
            const int size = label->font().pixelSize();
            const int least = footnotes.contains(label->objectName()) ? 12 : theme::kSmall;
            QVERIFY2(size >= least, qPrintable(QStringLiteral("%1 \"%2\": %3 px")
                                                   .arg(label->objectName(), label->text())
                                                   .arg(size)));
        }
        QVERIFY(seen > 100);
        // The labels are compared with kSmall itself, so lowering that constant would let smaller
        // texts pass; these two checks hold the constants to their limits.
        QVERIFY(theme::kSmall >= 16);
        QVERIFY(theme::kFootnote >= 12);
    }
};

// Creates a full QApplication, which the fonts, the scene and the fixture's view need.
QTEST_MAIN(TestReadability)
#include "tst_readability.moc"
