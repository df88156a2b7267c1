// Developer tool: drives the application through its screens as a user does,
// offscreen, and writes the stage at each step to PNG files for review.
// Usage: render-screens [output folder]
#include "FileFaults.h"
#include "Tour.h"
#include "design/Theme.h"
#include "model/ProposalStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace zyv::tools {

void openingShots(Tour &t)
{
    t.shot(u"00-cover"_s);
    t.shot(u"00-cover@2x"_s, 2);
    // The update reply of the start-up check arrives over the cover.
    t.platform().update.answer(
        u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<update><versionNumber>999</versionNumber>"
        "<url>https://example.invalid/download</url></update>"_s);
    t.panelShot(u"updateAlertWindow"_s, u"00-update-offer"_s);
    t.tap(u"updateAlertWindow/BtnUpdateCancel"_s);

    t.tap(u"page00Hyousi"_s);
    t.panelShot(u"page01Top"_s, u"01-top-menu"_s);

    t.tap(u"page01Top/newFileBtn"_s);
    t.panelShot(u"page02Registration"_s, u"02-registration-empty"_s);
    // No customer's name: the question.
    t.tap(u"page02Registration/RegistrationOKBtn"_s);
    t.panelShot(u"page02AlertWindow"_s, u"02-empty-name-question"_s);
    t.tap(u"page02AlertWindow/BtnPage02Return"_s);

    // Branch and person too long together.
    t.type(u"page02Registration/clientNameTB"_s, u"株式会社サンプル"_s);
    t.type(u"page02Registration/kaishaNameTB"_s, u"〇〇設備株式会社"_s);
    t.type(u"page02Registration/shitenNameTB"_s,
           u"東日本統括本部 首都圏設備ソリューション営業部 第二課"_s);
    t.type(u"page02Registration/TantoNameTB"_s, u"山田 太郎"_s);
    t.tap(u"page02Registration/RegistrationOKBtn"_s);
    t.errorShot(u"02-error-message2"_s);
    t.retype(u"page02Registration/shitenNameTB"_s, u"東京支店"_s);
    t.shot(u"02-registration"_s);
    t.shot(u"02-registration@2x"_s, 2);
    t.tap(u"page02Registration/RegistrationOKBtn"_s);
    t.panelShot(u"page03Ceil"_s, u"03-ceiling"_s);

    t.tap(u"page03Ceil/ceilLowBtn"_s);
    t.panelShot(u"page04Zumen"_s, u"04-drawing-choice"_s);
    t.tap(u"returnTopBtn"_s);
    t.panelShot(u"returnTopAlertWindow"_s, u"04-return-top-confirmation"_s);
    t.tap(u"returnTopAlertWindow/BtnReturnTopCancelAlert"_s);
    t.expectShown(u"page04Zumen"_s);
}

// The work kept by an earlier run, offered at the next start, and a kept
// document that cannot be read back.
void resumeShots(Tour &t)
{
    t.tap(u"page00Hyousi"_s);
    t.tap(u"page01Top/newFileBtn"_s);
    t.type(u"page02Registration/clientNameTB"_s, u"株式会社サンプル"_s);
    t.tap(u"page02Registration/RegistrationOKBtn"_s);
    t.tap(u"page03Ceil/ceilLowBtn"_s);
    t.platform().clock.advance(1000);
    t.app().proposalStore()->waitForWrites();
    t.fixture().restart();
    t.panelShot(u"resumeWindow"_s, u"00-resume-offer"_s);
    t.tap(u"resumeWindow/resumeOkBtn"_s);
    t.panelShot(u"page04Zumen"_s, u"00-resumed"_s);

    {
        // A write that cannot be made: the next change is not kept, and it says so.
        zyvtest::FileSizeLimit limit(16);
        t.tap(u"page04Zumen/zumenNashiBtn"_s);
        t.platform().clock.advance(1000);
        t.app().proposalStore()->waitForWrites();
        QCoreApplication::sendPostedEvents(&t.app());
    }
    t.panelShot(u"keepErrorWindow"_s, u"00-keep-error"_s);
    t.tap(u"keepErrorWindow/BtnKeepErrorOK"_s);

    QFile document(t.app().proposalStore()->documentPath());
    if (document.open(QIODevice::WriteOnly))
        document.write("{\"format\": 1, \"chan");
    document.close();
    t.fixture().restart();
    t.panelShot(u"resumeErrorWindow"_s, u"00-resume-error"_s);
}

} // namespace zyv::tools

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(zyv::theme::font(zyv::theme::kBody));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"screens"_s;
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "could not create %s\n", qPrintable(folder));
        return 1;
    }
    zyv::tools::Tour tour(folder);
    zyv::tools::openingShots(tour);
    zyv::tools::planShots(tour);
    zyv::tools::estimateShots(tour);
    zyv::tools::outputShots(tour);
    zyv::tools::libraryShots(tour);
    zyv::tools::Tour again(folder);
    zyv::tools::resumeShots(again);
    zyv::tools::Tour folders(folder, [](zyvtest::FakePlatform &p) {
        p.home.downloads = QDir(p.home.path()).filePath(u"ダウンロード"_s);
    });
    zyv::tools::imageFolderShots(folders);
    const int faults = tour.faults() + again.faults() + folders.faults();
    if (faults > 0) {
        std::fprintf(stderr, "render-screens: %d steps went wrong\n", faults);
        return 1;
    }
    return 0;
}
