// Review shots of the output: saving, the mail prompt, the saved-image list,
// and a second proposal with a high ceiling.
#include "Tour.h"
#include "app/Window.h"
#include "design/Screens.h"
#include "model/ExportNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTest>

#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

namespace zyv::tools {

namespace {

// The saved pages, as the engineer finds them again in the download folder.
void downloadSavedPages(Tour &t)
{
    const QString home = t.platform().home.path();
    QDir().mkpath(home + u"/Download"_s);
    QDirIterator pages(home + u"/ZYVFan"_s, {u"*.png"_s}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (pages.hasNext()) {
        const QString page = pages.next();
        QFile::copy(page, home + u"/Download/"_s + QFileInfo(page).fileName());
    }
}

// Back to the top menu, confirming where the application asks.
void returnToTop(Tour &t)
{
    t.tap(u"returnTopBtn"_s);
    if (t.app().isPanelShown(u"returnTopAlertWindow"_s))
        t.tap(u"returnTopAlertWindow/BtnReturnTopAlert"_s);
}

// The rows of the saved images, once their thumbnails are in.
void waitForSavedThumbnails(Tour &t)
{
    const auto thumbnailsIn = [&t] {
        QGraphicsObject *content = t.app().node(u"page14LoadImage/loadImageContent"_s);
        int rows = 0, thumbs = 0;
        for (QGraphicsItem *row : content->childItems()) {
            rows += row->toGraphicsObject()->objectName().startsWith(u"loadImageRow"_s);
            thumbs += int(row->childItems().size());
        }
        return rows > 0 && thumbs == rows;
    };
    if (!QTest::qWaitFor(thumbnailsIn, 10000))
        std::fprintf(stderr, "render-screens: the saved images' thumbnails did not all arrive\n");
}

} // namespace

void outputShots(Tour &t)
{
    t.tap(u"pageTab/saveBtn"_s);
    t.panelShot(u"saveAlertWindow"_s, u"12-saving"_s);
    t.platform().clock.advance(30);
    t.panelShot(u"saveFinishWindow"_s, u"12-saved"_s);
    t.platform().clock.advance(1000);
    // The failure window with two of the causes it names.
    for (const auto &[name, failure] :
         {std::pair{u"12-save-error-name"_s, ExportFailure{ExportFault::NameTooLong, {}}},
          std::pair{u"12-save-error-other"_s,
                    ExportFailure{ExportFault::Other, u"Input/output error"_s}}}) {
        t.app()
            .label(u"saveErrorWindow/tbSaveErrorCause"_s)
            ->setText(design::saveFailureText(failure));
        t.app().node(u"saveErrorWindow"_s)->setVisible(true);
        t.shot(name);
        t.tap(u"saveErrorWindow/BtnSaveErrorOK"_s);
    }

    // Where the last export went, on the bar, while the proposal stays as exported.
    t.shot(u"12-last-export"_s);

    // Printing: the choices, then what is said without a printer and when a job fails.
    zyvtest::FakePrinters &printers = t.platform().printers;
    printers.printers = {{u"office"_s, u"事務所の複合機"_s, false},
                         {u"front"_s, u"受付のプリンター"_s, true}};
    t.tap(u"pageTab/printBtn"_s);
    t.tap(u"printWindow/printCopiesPlusBtn"_s);
    t.tap(u"printWindow/printGrayBtn"_s);
    t.panelShot(u"printWindow"_s, u"12-print"_s);
    printers.failure = u"プリンターが応答しません"_s;
    // The job waits for a worker: the window says so, its choices held.
    t.platform().workers.hold = true;
    t.tap(u"printWindow/BtnPrintOK"_s);
    t.panelShot(u"printWindow"_s, u"12-printing"_s);
    t.platform().workers.hold = false;
    t.platform().workers.runAll();
    t.panelShot(u"printErrorWindow"_s, u"12-print-failed"_s);
    t.tap(u"printErrorWindow/BtnPrintErrorOK"_s);
    printers.printers.clear();
    printers.failure.reset();
    t.tap(u"pageTab/printBtn"_s);
    t.panelShot(u"printErrorWindow"_s, u"12-print-no-printer"_s);
    t.tap(u"printErrorWindow/BtnPrintErrorOK"_s);

    // Ctrl+Q asks before the application ends.
    connectWindow(t.app(), t.fixture().view());
    QTest::keyClick(&t.fixture().view(), Qt::Key_Q, Qt::ControlModifier);
    t.panelShot(u"quitWindow"_s, u"12-quit"_s);
    t.tap(u"quitWindow/BtnQuitCancel"_s);

    t.tap(u"pageTab/sendMailBtn"_s);
    t.panelShot(u"page15deleteZumenFile"_s, u"11-mail-prompt"_s);
    // No mail application takes the PDF: the prompt says to attach it from the folder.
    t.tap(u"page15deleteZumenFile/BtnDeleteZumenCancel"_s);
    t.platform().mail.refuses = true;
    t.tap(u"pageTab/sendMailBtn"_s);
    t.panelShot(u"page15deleteZumenFile"_s, u"11-mail-prompt-folder"_s);
    t.platform().mail.refuses = false;
    t.tap(u"page15deleteZumenFile/deleteZumenFileBtn"_s);
    t.expectShown(u"page01Top"_s);
    // The work has ended: the question speaks of none.
    QTest::keyClick(&t.fixture().view(), Qt::Key_Q, Qt::ControlModifier);
    t.panelShot(u"quitWindow"_s, u"12-quit-no-work"_s);
    t.tap(u"quitWindow/BtnQuitCancel"_s);

    // No saved image yet: the list is empty and a tap on it says so.
    t.tap(u"page01Top/viewFileBtn"_s);
    t.expectShown(u"page14LoadImage"_s);
    t.tap(u"page14LoadImage/CbLoadImage"_s);
    t.errorShot(u"11-error-message14"_s);
    returnToTop(t);
    downloadSavedPages(t);
    t.tap(u"page01Top/viewFileBtn"_s);
    // The saved pages that are drawings, newest first, once their thumbnails are in.
    waitForSavedThumbnails(t);
    t.panelShot(u"page14LoadImage"_s, u"11-saved-images"_s);
    returnToTop(t);

    // A second proposal, high ceiling, no drawing: the estimate tabs are inactive.
    t.tap(u"page01Top/newFileBtn"_s);
    t.type(u"page02Registration/clientNameTB"_s, u"サンプル物流センター"_s);
    t.tap(u"page02Registration/RegistrationOKBtn"_s);
    t.tap(u"page03Ceil/ceilHighBtn"_s);
    t.tap(u"page04Zumen/zumenNashiBtn"_s);
    t.retype(u"page06RoomSizeSet/roomSizeYokoTB"_s, u"40"_s);
    t.retype(u"page06RoomSizeSet/roomSizeTateTB"_s, u"25"_s);
    t.tap(u"page06RoomSizeSet/roomSizeOKBtn"_s);
    t.expectShown(u"page12WallLine"_s);
    const QRectF room = roomRectangle(t.app());
    for (const QPointF &corner :
         {room.topLeft(), room.topRight(), room.bottomRight(), room.bottomLeft(), room.topLeft()})
        t.tapAt(corner);
    t.tap(u"page12WallLine/wallLineOKBtn"_s);
    t.expectShown(u"page13Haichi"_s);
    // A warehouse with seven fan models and every kind of air-conditioner: one
    // of each more than the form has rows for. Without an estimate only the fan
    // left out of the quotation is named.
    const QPointF newIcon(t.app().addPosX, t.app().addPosY);
    for (int kind = 1; kind <= 7; ++kind) {
        t.tap(u"page13Haichi/addAir%1Btn"_s.arg(kind, 2, 10, QLatin1Char('0')));
        t.drag(newIcon, room.topLeft() + QPointF(kind * room.width() / 8, room.height() * 0.3));
    }
    for (int kind = 1; kind <= 5; ++kind) {
        t.tap(u"page13Haichi/addPac%1Btn"_s.arg(kind, 2, 10, QLatin1Char('0')));
        t.drag(newIcon, room.topLeft() + QPointF(kind * room.width() / 6, room.height() * 0.75));
    }
    t.tap(u"page13Haichi/haichiOKBtn"_s);
    t.panelShot(u"leftOutWindow"_s, u"10-left-out-kinds"_s);
    t.tap(u"leftOutWindow/BtnLeftOutOK"_s);
    t.panelShot(u"pageTab"_s, u"10-tabs-high-ceiling"_s);
}

void imageFolderShots(Tour &t)
{
    t.tap(u"page00Hyousi"_s);
    t.panelShot(u"page01Top"_s, u"14-top-menu-two-folders"_s);
    t.tap(u"page01Top/viewFileBtn"_s);
    t.panelShot(u"page14LoadImage"_s, u"14-saved-images-none-two-folders"_s);
    t.tap(u"page14LoadImage/CbLoadImage"_s);
    t.errorShot(u"14-error-message14-two-folders"_s);
    returnToTop(t);
    const QString drawing = t.platform().home.downloads + u"/図面_1階.png"_s;
    QDir().mkpath(t.platform().home.downloads);
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.save(drawing);
    t.tap(u"page01Top/viewFileBtn"_s);
    waitForSavedThumbnails(t);
    t.panelShot(u"page14LoadImage"_s, u"14-saved-images-two-folders"_s);
}

} // namespace zyv::tools
