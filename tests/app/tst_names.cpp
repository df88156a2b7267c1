// Every panel, free element and control of the screen registry is reachable by
// its name, as the handlers reach it.
#include "AppFixture.h"

#include <QTest>

using namespace zyvtest;
using zyv::ProposalApp;

namespace {

// Checks the names by which handlers reach the screen, in two ways. The data function lists each
// panel with the paths of its controls, using numbered() for the runs of numbered rows, and the
// test resolves every path through node() in a fresh application. The last test writes the
// application's state fields by name and reads them back from the proposal model.
QStringList numbered(const QString &prefix, int first, int last)
{
    QStringList names;
    // Both ends are included, so 1 to 5 gives five names, and a last below the first gives an
    // empty list.
    for (int row = first; row <= last; ++row)
        names.append(ProposalApp::rowName(prefix, row));
    return names;
}

} // namespace

class TestNames : public QObject
{
    Q_OBJECT
private slots:
    void everyNameIsReachable_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("controls");
        // The panel's name is also the row's tag, so a failure shows which panel it concerns and
        // one panel can be run alone by name. An empty control list still checks the panel itself.
        auto row = [](const char *panel, const QStringList &controls) {
            QTest::newRow(panel) << QString::fromUtf8(panel) << controls;
        };
        row("page00Hyousi", {});
        row("page01Top", {"newFileBtn", "viewFileBtn", "proposalLibraryBtn"});
        row("page02Registration",
            {"clientNameTB", "kaishaNameTB", "shitenNameTB", "TantoNameTB", "RegistrationOKBtn"});
        row("page02AlertWindow", {"BtnPage02OK", "BtnPage02Return"});
        row("page03Ceil", {"ceilHighBtn", "ceilLowBtn", "returnBtn"});
        row("page04Zumen",
            {"zumenNashiBtn", "zumenA4Btn", "zumenA3Btn", "zumenOtherBtn", "returnBtn"});
        row("page05Shukushaku", {"shukushaku50Btn", "shukushaku100Btn", "shukushaku200Btn",
                                 "shukushaku250Btn", "shukushaku300Btn", "shukushakuUnKnownBtn",
                                 "shukushakuOtherOKBtn", "returnBtn", "shukushakuTB"});
        row("page06RoomSizeSet",
            {"roomSizeYokoTB", "roomSizeTateTB", "roomSizeOKBtn", "returnBtn"});
        row("page07CameraStart", {"cameraStartBtn", "returnBtn", "goto10Btn"});
        row("page09ZumenFit", {"zumenFitOKBtn", "returnCameraBtn", "returnBtn"});
        row("page10PosFit", {"PosOKBtn", "returnCameraBtn", "returnBtn"});
        row("page11FreeShukushaku", {"FreeShukushakuOKBtn", "returnBtn"});
        row("page12WallLine",
            {"wallLineReTryBtn", "wallLineBackBtn", "wallLineOKBtn", "returnBtn"});
        row("pageDraw", {"drawArea"});
        row("pageGrid", {});
        QStringList addButtons;
        // The suffix comes after the number, as in addPac05Btn, so it can't be part of the prefix
        // and is added once the numbered name is made.
        for (const QString &name : numbered("addPac", 1, 5) + numbered("addAir", 1, 8))
            addButtons.append(name + QStringLiteral("Btn"));
        row("page13Haichi", addButtons + QStringList{"deleteWindBtn", "haichiOKBtn", "returnBtn"});
        // Controls are joined to the panel with a slash, so an entry may itself be a path. An
        // inner control such as BtnSetsudenNatsu is listed under its tab set, and the tab set has
        // an entry of its own.
        row("pageTab",
            {"BtnHaichizu", "BtnMitsumori", "setsudenTabSet", "setsudenTabSet/BtnSetsudenNatsu",
             "setsudenTabSet/BtnSetsudenFuyu", "setsudenTabSet/BtnSetsudenTsunen", "setsudenTabInv",
             "returnBtn", "saveBtn", "sendMailBtn", "BtnHaichizu/activeColor",
             "BtnMitsumori/activeColor"});
        // The add buttons are counted from 2, unlike the lists and number fields beside them,
        // which begin at 1. Starting them at 1 would demand buttons this list doesn't expect.
        row("setsudenInput", numbered("CbPacType", 1, 4) + numbered("CbPacName", 1, 4) +
                                 numbered("CbPacNum", 1, 4) + numbered("addPacBtn", 2, 4) +
                                 numbered("CbZyvName", 1, 6) + numbered("CbZyvNum", 1, 6) +
                                 numbered("addZyvBtn", 2, 3) + QStringList{"CbZyvHz"});
        // This panel and the next share control names. That works because a control is looked up
        // by its path below the panel, not by its bare name.
        row("setsudenNatsu", {"CbTempBf", "CbTempAf", "txtBoxSetsudenRitsu"});
        row("setsudenFuyu", {"CbTempBf", "CbTempAf", "txtBoxSetsudenRitsu"});
        row("setsudenTsunen",
            {"txtBoxSetsudenRitsuNatsu", "txtBoxSetsudenRitsuFuyu", "txtBoxSetsudenRitsuTsunen",
             "txtBoxSetsudenPowerTsunen", "txtBoxSetsudenFeeTsunen"});
        // Two seasons times two kinds make four graphs. Each adds itself and 19 parts: nine from
        // the patterns and two runs of five. That gives 80 entries for the row.
        QStringList graphs;
        for (const char *season : {"Natsu", "Fuyu"}) {
            for (const char *kind : {"Power", "Fee"}) {
                // The kind is in lower case here and the season follows, which gives names such as
                // powerGraphNatsu.
                const QString graph =
                    QStringLiteral("%1Graph%2")
                        .arg(QString::fromUtf8(kind).toLower(), QString::fromUtf8(season));
                // %1 is the kind as in "graphBarPower01", %2 as in "powerGraphBase".
                const QString k = QString::fromUtf8(kind);
                QStringList parts;
                // The markers are filled in with replace() and not arg(), because arg() reads up
                // to two digits after the percent sign and would take %101 as marker 10 followed
                // by a 1. For Power, graphBar%101 becomes graphBarPower01 and %2GraphBase becomes
                // powerGraphBase.
                for (const char *pattern :
                     {"graphBar%101", "graphBar%102", "%2GraphBase", "graphBace%101",
                      "graphBace%102", "yagashira%1", "tb%1GraphTempBf", "tb%1GraphTempAf",
                      "txtBoxSetsuden%1"})
                    parts.append(QString::fromUtf8(pattern)
                                     .replace(QStringLiteral("%1"), k)
                                     .replace(QStringLiteral("%2"), k.toLower()));
                // Here a letter follows the marker, so arg() reads it as intended. The kind goes
                // into the prefix first and the row number is added after it.
                parts += numbered(QStringLiteral("memori%1Bar").arg(k), 1, 5);
                parts += numbered(QStringLiteral("tb%1MemoriChousei").arg(k), 1, 5);
                graphs.append(graph);
                // The parts sit below their graph, as in powerGraphNatsu/graphBarPower01, so the
                // same part name may occur in both seasons.
                for (const QString &part : parts)
                    graphs.append(graph + u'/' + part);
            }
        }
        row("pageGraph", graphs);
        // The runs differ in length on purpose of the layout they check: CbBuzaiNum and tbBuzaiKei
        // go to 10, tbBuzaiTanka stops at 8, and the two inverter runs have 2 each. Don't even
        // them out without changing the screen.
        row("ctnMitsumori", numbered("CbBuzaiNum", 1, 10) + numbered("CbInverterName", 1, 2) +
                                numbered("tbInverterTanka", 1, 2) + numbered("tbBuzaiTanka", 1, 8) +
                                numbered("tbZyvName", 1, 6) + numbered("tbZyvNum", 1, 6) +
                                numbered("tbZyvTanka", 1, 6) + numbered("tbZyvKei", 1, 6) +
                                numbered("tbBuzaiKei", 1, 10) +
                                QStringList{"tbZyvSyoukei", "tbBuzaiSyoukei", "tbGoukei"});
        row("page14LoadImage", {"CbLoadImage", "btnLoadImage"});
        row("page16Library", {"libraryBackBtn", "librarySearchTB", "libraryOpenBtn",
                              "libraryReviseBtn", "libraryDeleteBtn", "libraryRestoreBtn"});
        row("libraryDeleteWindow", {"BtnLibraryDeleteOK", "BtnLibraryDeleteCancel"});
        row("page15deleteZumenFile", {"deleteZumenFileBtn", "BtnDeleteZumenCancel"});
        row("returnTopAlertWindow", {"BtnReturnTopAlert", "BtnReturnTopCancelAlert"});
        row("errorMsgWindow",
            {"BtnErrorOK", "message2", "message51", "message52", "message61", "message62",
             "message63", "message11", "message12", "message13", "message14"});
        row("leftOutWindow", {"BtnLeftOutOK", "tbLeftOutKinds"});
        row("updateAlertWindow", {"BtnUpdateOk", "BtnUpdateCancel"});
        row("container1", {});
        row("container2", {});
        // The layers that hold the icons, five and eight of them, are the same ones the random
        // session adds up to compare with its icon count.
        row("container3", QStringList{"tbAreaSqWidth", "tbAreaSqHeight", "containerAreaSq"} +
                              numbered("containerPac", 1, 5) + numbered("containerZyv", 1, 8));
        // Free elements.
        for (const char *free : {"returnTopBtn", "containerPhoto", "photo_mask", "sq", "memori0m",
                                 "LBall", "RBall", "myArea", "myAreaBase", "copyRight", "keisai",
                                 "myPhotoFileURLTB", "saveAlertWindow", "saveFinishWindow"})
            row(free, {});
        // Kept apart from the free elements above because it has a child to check as well.
        row("memori10m", {"memoriTxt"});
        row("hyoushi", {"hyoushiClientTb", "hyoushiDateTb", "hyoushiShameiTb", "hyoushiTantoTb"});
        row("sheetHeader",
            {"headerTitleTb", "headerClientTb", "headerDateTb", "headerShameiTb", "headerTantoTb"});
        row("sisanJyoken", {"jyoken1", "jyoken2"});
    }
    void everyNameIsReachable()
    {
        QFETCH(QString, panel);
        QFETCH(QStringList, controls);
        // A new application for each row, so no row depends on what another one looked up or
        // changed.
        AppFixture f;
        // The panel is checked before its controls, so a missing panel is reported as such and not
        // as the loss of its first control. The first failed check ends the row, with the full
        // path as its message.
        QVERIFY2(f.app().node(panel), qPrintable(panel));
        for (const QString &control : controls)
            QVERIFY2(f.app().node(panel + u'/' + control), qPrintable(panel + u'/' + control));
    }
    // The state fields named by the handlers are the proposal model's own, so
    // what a handler or a caller writes through a name is what is kept.
    void namedStateIsTheProposals()
    {
        AppFixture f;
        ProposalApp &app = f.app();
        // A reference taken before the writes, so the comparisons below read the model as it is
        // after them. A copy taken here would still hold the old values.
        const zyv::Proposal &p = app.proposal();
        app.clientName = QStringLiteral("テスト商事");
        app.kashaName = QStringLiteral("会社");
        app.shitenName = QStringLiteral("支店");
        app.tantoName = QStringLiteral("担当");
        app.CeilHgihMode = true;
        app.imageLoadMode = true;
        // The four scale values all differ, as do the four names and the three lists. If two
        // fields were bound to each other's place in the model, a comparison would fail.
        app.syukusyakuMode = 2;
        app.syukusyakuNum = 250;
        app.syukusyakuBase10m = 4000;
        app.syukusyakuHosei = 10;
        app.myPhotoFileURL = QStringLiteral("file:///tmp/plan.jpg");
        app.KakidashiPacArray = {1, 2};
        app.KakidashiZyvArray = {3};
        app.KakidashiZyvExistArray = {4};
        app.drawMode = true;
        QCOMPARE(p.registration.clientName, QStringLiteral("テスト商事"));
        QCOMPARE(p.registration.kashaName, QStringLiteral("会社"));
        QCOMPARE(p.registration.shitenName, QStringLiteral("支店"));
        QCOMPARE(p.registration.tantoName, QStringLiteral("担当"));
        QVERIFY(p.ceilingHigh);
        QVERIFY(p.imageLoadMode);
        // QCOMPARE wants both sides of the same type, hence the unsigned 2u and 10u beside the
        // floating-point 250.0 and 4000.0, although all four were written as plain integers.
        QCOMPARE(p.scale.mode, 2u);
        QCOMPARE(p.scale.num, 250.0);
        QCOMPARE(p.scale.base10m, 4000.0);
        QCOMPARE(p.scale.hosei, 10u);
        QCOMPARE(p.photo.fileUrl, QStringLiteral("file:///tmp/plan.jpg"));
        // The names differ between the two sides: KakidashiPacArray is kept as pacCounts,
        // KakidashiZyvArray as fanCounts and KakidashiZyvExistArray as fanKinds. Comparing whole
        // lists checks their length and order too.
        QCOMPARE(p.form.pacCounts, QList<int>({1, 2}));
        QCOMPARE(p.form.fanCounts, QList<int>({3}));
        QCOMPARE(p.form.fanKinds, QList<int>({4}));
        QVERIFY(p.walls.drawMode);
    }
};

// Supplies main() with a QApplication, so the fixtures can create their widgets.
QTEST_MAIN(TestNames)
#include "tst_names.moc"
