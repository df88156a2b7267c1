// Start-up readies the fonts and lays the windows' text out on threads of its
// own, and the application's stage makes its inputs' line edits when first
// needed: what the stage shows through its names is what it shows without them.
#include "AppFixture.h"
#include "PlanSteps.h"
#include "RandomSession.h"
#include "SceneImage.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/WindowTextHeights.h"
#include "platform/FontFiles.h"
#include "platform/StartWarmUp.h"
#include "platform/stage/TextLabel.h"

#include <QGraphicsEffect>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <thread>

using namespace zyvtest;
using namespace Qt::StringLiterals;

namespace {

// The window cards' note of where their text ends (design/Windows.cpp).
constexpr int kTextBottomKey = 0x7a79;

// Image folders with names of their own, as a home may have them.
const QStringList kFolders = {QStringLiteral("ダウンロード"), QStringLiteral("デスクトップ")};

// Where the start keeps the heights it laid out, for the next start.
QString heightsFile()
{
    static const QTemporaryDir folder;
    return folder.filePath(QStringLiteral("window-text-heights.json"));
}

void layOutAhead()
{
    zyv::design::layOutWindowTextsAhead(kFolders, heightsFile());
}

// Every named item as its path of names with what can be seen of it.
QStringList describe(zyv::ProposalApp &app)
{
    QStringList lines;
    for (QGraphicsItem *item : app.scene()->items()) {
        QGraphicsObject *object = item->toGraphicsObject();
        if (!object || object->objectName().isEmpty())
            continue;
        QString path = object->objectName();
        for (QGraphicsItem *up = item->parentItem(); up; up = up->parentItem())
            if (QGraphicsObject *named = up->toGraphicsObject();
                named && !named->objectName().isEmpty())
                path = named->objectName() + u'/' + path;
        const QRectF box = object->sceneBoundingRect();
        QString line = QStringLiteral("%1 @%2,%3 %4x%5 z%6 o%7 v%8 e%9")
                           .arg(path)
                           .arg(box.x())
                           .arg(box.y())
                           .arg(box.width())
                           .arg(box.height())
                           .arg(object->zValue())
                           .arg(object->opacity())
                           .arg(object->isVisible())
                           .arg(object->isEnabled());
        if (const QVariant bottom = object->data(kTextBottomKey); bottom.isValid())
            line += QStringLiteral(" text bottom %1").arg(bottom.toDouble());
        if (auto *label = qobject_cast<zyv::TextLabel *>(object))
            line += QStringLiteral(" \"%1\"").arg(label->text());
        lines.append(line);
    }
    lines.sort();
    return lines;
}

constexpr auto kWhenNeeded = zyv::ProposalApp::Build::TextInputsWhenNeeded;
constexpr auto kApart = zyv::ProposalApp::Build::ApartOnWorker;

// The top-level items and the widgets in the order the scene took them (what
// that order decides: the stacking of top-level items of one z, and the tab
// order of the inputs), by their paths of names; and every item whose object
// or effect is another thread's.
QStringList sceneOrder(zyv::ProposalApp &app)
{
    QStringList lines;
    for (QGraphicsItem *item : app.scene()->items()) {
        QString path;
        for (QGraphicsItem *up = item; up; up = up->parentItem()) {
            const QGraphicsObject *object = up->toGraphicsObject();
            const QString name = object && !object->objectName().isEmpty()
                                     ? object->objectName()
                                     : QString::number(up->type());
            path = path.isEmpty() ? name : name + u'/' + path;
        }
        const QGraphicsObject *object = item->toGraphicsObject();
        const QGraphicsEffect *effect = item->graphicsEffect();
        if ((object && object->thread() != QThread::currentThread()) ||
            (effect && effect->thread() != QThread::currentThread()))
            lines.append(path + u" is another thread's"_s);
        else if (!item->parentItem() || item->isWidget())
            lines.append(path);
    }
    return lines;
}

QList<zyv::TextInput *> inputsOf(zyv::ProposalApp &app)
{
    QList<zyv::TextInput *> inputs;
    for (QGraphicsItem *item : app.scene()->items())
        if (auto *input = qobject_cast<zyv::TextInput *>(item->toGraphicsObject()))
            inputs.append(input);
    return inputs;
}

// Everything a line edit was given, and where its input stands.
QString lineEditOf(zyv::TextInput *input)
{
    const QLineEdit *edit = input->lineEdit();
    const auto *validator = qobject_cast<const QRegularExpressionValidator *>(edit->validator());
    return QStringList{edit->objectName(),
                       edit->text(),
                       edit->placeholderText(),
                       edit->font().toString(),
                       edit->styleSheet(),
                       edit->palette().color(QPalette::PlaceholderText).name(),
                       QString::number(edit->isReadOnly()),
                       validator ? validator->regularExpression().pattern() : QString(),
                       QString::number(edit->width()) + u'x' + QString::number(edit->height()),
                       QString::number(input->x()) + u',' + QString::number(input->y()),
                       QString::number(input->isVisible()) + QString::number(input->isEnabled()),
                       QString::number(int(input->focusPolicy())),
                       QString::number(edit->graphicsProxyWidget() == input)}
        .join(u" | ");
}

} // namespace

class TestStartWarmUp : public QObject
{
    Q_OBJECT
private slots:
    // Before anything is laid out ahead: the heights and the stage as they are
    // made on the spot.
    void initTestCase()
    {
        for (const zyv::design::WindowText &text : zyv::design::windowTexts()) {
            m_onTheSpot.append(zyv::design::windowTextHeight(text));
            m_onTheSpotNamingFolders.append(
                zyv::design::windowTextHeight(zyv::design::windowText(text.name, kFolders)));
        }
        AppFixture f;
        m_without = describe(f.app());
        QVERIFY(m_without.size() > 100);
    }

    void stageBuiltDuringTheWarmUpIsTheStageBuiltWithout()
    {
        QStringList during;
        {
            zyv::FontconfigWarmUp fontconfig;
            const zyv::StartWarmUp warmUp(fontconfig, layOutAhead);
            AppFixture f;
            during = describe(f.app());
        }
        QCOMPARE(during, m_without);
    }

    // The screens built on a thread of their own and taken by the scene, the
    // rest built there after them: the same stage, taken in the same order,
    // all of it this thread's, drawn alike.
    void stageBuiltApartIsTheStageBuiltWhole()
    {
        AppFixture whole;
        AppFixture apart({}, kApart);
        QCOMPARE(describe(apart.app()), m_without);
        QCOMPARE(sceneOrder(apart.app()), sceneOrder(whole.app()));
        QCOMPARE(zyvtest::renderScene(*apart.app().scene(), QSize(1280, 752)),
                 zyvtest::renderScene(*whole.app().scene(), QSize(1280, 752)));
    }

    void heightsLaidOutAheadAreThoseLaidOutOnTheSpot()
    {
        std::thread(layOutAhead).join();
        const QList<zyv::design::WindowText> &texts = zyv::design::windowTexts();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QCOMPARE(zyv::design::windowTextHeight(texts[i]), m_onTheSpot[i]);
            QCOMPARE(
                zyv::design::windowTextHeight(zyv::design::windowText(texts[i].name, kFolders)),
                m_onTheSpotNamingFolders[i]);
        }
        // A wording met nowhere ahead (a folder's name in it) is laid out where asked.
        zyv::design::WindowText longer = texts.first();
        longer.body += QStringLiteral("\n「Download」");
        QVERIFY(zyv::design::windowTextHeight(longer) >
                zyv::design::windowTextHeight(texts.first()));
    }

    // The heights laid out ahead were kept for the next start with the same
    // fonts, which reads them instead of laying every text out again.
    void heightsKeptForTheNextStartAreThoseLaidOutOnTheSpot()
    {
        const QString fonts = zyv::fontFilesFingerprint(zyv::theme::kFontFamily);
        QVERIFY(fonts.contains(u"NotoSansCJK"_s));
        const auto kept = zyv::design::readWindowTextHeights(heightsFile(), fonts);
        QVERIFY(kept);
        const QList<zyv::design::WindowText> &texts = zyv::design::windowTexts();
        int read = 0;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (texts[i].body.isEmpty())
                continue;
            const QString key = QString::number(texts[i].bodySize) + u'|' +
                                QString::number(texts[i].bodyBox.width()) + u'x' +
                                QString::number(texts[i].bodyBox.height()) + u'|' + texts[i].body;
            QVERIFY2(kept->contains(key), qPrintable(texts[i].name));
            QCOMPARE(kept->value(key), m_onTheSpot[i]);
            ++read;
        }
        QVERIFY(read > 10);
    }

    // Kept heights are read only for the fonts they were laid out with, and a
    // file that is not what the start wrote counts as none.
    void keptHeightsOnlyForTheirFonts_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("fonts");
        QTest::addColumn<bool>("read");
        const QByteArray good = R"({"fonts":"A","heights":{"30|500x200|本文":120.5}})";
        QTest::newRow("same fonts") << good << u"A"_s << true;
        QTest::newRow("other fonts") << good << u"B"_s << false;
        QTest::newRow("no fonts to match") << good << QString() << false;
        QTest::newRow("cut short") << good.left(30) << u"A"_s << false;
        QTest::newRow("not a number")
            << QByteArray(R"({"fonts":"A","heights":{"30|500x200|本文":"120"}})") << u"A"_s
            << false;
        QTest::newRow("empty") << QByteArray() << u"A"_s << false;
    }
    void keptHeightsOnlyForTheirFonts()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, fonts);
        QFETCH(bool, read);
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"heights.json"_s);
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        const auto kept = zyv::design::readWindowTextHeights(path, fonts);
        QCOMPARE(bool(kept), read);
        if (read)
            QCOMPARE(kept->value(u"30|500x200|本文"_s), 120.5);
        // Written back, they read the same.
        if (read) {
            QVERIFY(zyv::design::writeWindowTextHeights(path, fonts, *kept));
            QCOMPARE(zyv::design::readWindowTextHeights(path, fonts), kept);
        }
        QVERIFY(!zyv::design::readWindowTextHeights(folder.filePath(u"none.json"_s), fonts));
    }

    // The application's own start leaves the inputs without their line edits;
    // through the names nothing differs, and each line edit made on the way
    // (looked up, or by showing its screen) is the one made at once.
    void inputsMadeWhenNeededAreThoseMadeAtOnce_data()
    {
        QTest::addColumn<zyv::ProposalApp::Build>("build");
        QTest::newRow("in the scene") << kWhenNeeded;
        QTest::newRow("apart, on a thread of its own") << kApart;
    }
    void inputsMadeWhenNeededAreThoseMadeAtOnce()
    {
        QFETCH(zyv::ProposalApp::Build, build);
        AppFixture whole;
        AppFixture later({}, build);
        const QList<zyv::TextInput *> waiting = inputsOf(later.app());
        QVERIFY(waiting.size() >= 9);
        for (const zyv::TextInput *input : waiting)
            QVERIFY2(!input->hasLineEdit(), qPrintable(input->objectName()));
        QCOMPARE(describe(later.app()), m_without);

        // Showing a screen makes its inputs' line edits, drawn as ever.
        for (AppFixture *f : {&whole, &later})
            runSteps(*f, {u"tap page00Hyousi"_s, u"press page01Top/newFileBtn"_s});
        const QString client = u"page02Registration/clientNameTB"_s;
        QVERIFY(later.app().input(client)->hasLineEdit());
        QCOMPARE(zyvtest::renderScene(*later.app().scene(), QSize(1280, 752)),
                 zyvtest::renderScene(*whole.app().scene(), QSize(1280, 752)));
        // A text given before the line edit is there is in it, and was told.
        zyv::TextInput *url = later.app().input(u"myPhotoFileURLTB"_s);
        QVERIFY(!url->hasLineEdit());
        QSignalSpy told(url, &zyv::TextInput::textChanged);
        url->setText(u"/tmp/図面.png"_s);
        whole.app().input(u"myPhotoFileURLTB"_s)->setText(u"/tmp/図面.png"_s);
        QCOMPARE(told.count(), 1);
        QVERIFY(!url->hasLineEdit());
        QCOMPARE(url->text(), u"/tmp/図面.png"_s);

        // Every line edit, looked up by its input, is the one made at once.
        const QList<zyv::TextInput *> made = inputsOf(whole.app());
        QCOMPARE(made.size(), waiting.size());
        for (zyv::TextInput *input : made) {
            const QGraphicsObject *top = input->topLevelItem()->toGraphicsObject();
            zyv::TextInput *twin =
                later.app().input(top == input ? input->objectName()
                                               : top->objectName() + u'/' + input->objectName());
            QVERIFY2(twin, qPrintable(input->objectName()));
            const QString a = lineEditOf(twin), b = lineEditOf(input);
            QVERIFY2(a == b, qPrintable(a + u"\n"_s + b));
        }
        later.app().makeDeferredControls();
        for (const zyv::TextInput *input : inputsOf(later.app()))
            QVERIFY(input->hasLineEdit());
        // Typed into, the input tells the proposal as ever.
        for (AppFixture *f : {&whole, &later})
            f->type(client, u"山田商事"_s);
        QCOMPARE(later.app().proposal().registration.clientText, u"山田商事"_s);
        QCOMPARE(whole.app().proposal().registration.clientText, u"山田商事"_s);
    }

    // A restless user on both stages side by side: every step leaves them alike.
    void aSessionGoesAlikeWithInputsMadeWhenNeeded_data()
    {
        zyvtest::seedRows("ZYV_LAZY_SEED", {11u, 12u, 13u});
    }
    void aSessionGoesAlikeWithInputsMadeWhenNeeded()
    {
        QFETCH(quint32, seed);
        sessionGoesAlike(seed, kWhenNeeded);
    }
    void aSessionGoesAlikeOnAStageBuiltApart_data()
    {
        zyvtest::seedRows("ZYV_APART_SEED", {21u, 22u});
    }
    void aSessionGoesAlikeOnAStageBuiltApart()
    {
        QFETCH(quint32, seed);
        sessionGoesAlike(seed, kApart);
    }

private:
    void sessionGoesAlike(quint32 seed, zyv::ProposalApp::Build build)
    {
        const std::unique_ptr<AppFixture> whole = zyvtest::randomSessionFixture();
        const std::unique_ptr<AppFixture> later = zyvtest::randomSessionFixture(build);
        // Into a proposal first, past the registration, by one of the ways there.
        const QList<QStringList> ways = zyvtest::proposalStarts();
        const QStringList &way = ways[int(seed % ways.size())];
        runSteps(*whole, way);
        runSteps(*later, way);
        zyvtest::Session first(*whole, seed), twin(*later, seed);
        first.keepWorking();
        twin.keepWorking();
        for (int n = 0; n < zyvtest::envNumber("ZYV_LAZY_STEPS", 40); ++n) {
            first.steps(1);
            twin.steps(1);
            const QStringList a = zyvtest::sharedStage(*whole), b = zyvtest::sharedStage(*later);
            QVERIFY2(a == b, qPrintable(u"seed %1, step %2\n"_s.arg(seed).arg(n) +
                                        zyvtest::firstDifference(a, b) + u"\nlast steps:\n  "_s +
                                        first.log()));
        }
        // And both come back alike from the work kept, at a moment with
        // nothing up that is not kept.
        for (int n = 0; n < 60 && zyvtest::transientUp(whole->app()); ++n) {
            first.steps(1);
            twin.steps(1);
        }
        if (zyvtest::transientUp(whole->app()) || !whole->app().keepsWorkInProgress()) {
            qInfo("seed %u: nothing kept to resume", seed);
            return;
        }
        for (AppFixture *f : {whole.get(), later.get()}) {
            settle(*f);
            f->restart();
            awaitOffer(*f);
            f->press(u"resumeWindow/resumeOkBtn"_s);
        }
        QCOMPARE(zyvtest::sharedStage(*later), zyvtest::sharedStage(*whole));
    }

    QList<qreal> m_onTheSpot;
    QList<qreal> m_onTheSpotNamingFolders;
    QStringList m_without;
};

QTEST_MAIN(TestStartWarmUp)
#include "tst_start_warm_up.moc"
