// The input checks and the message window.
#include "app/InputChecks.h"
#include "app/ProposalApp.h"
#include "model/ScaleRules.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QStringList &messageClips()
{
    static const QStringList clips = {
        u"message2"_s,  u"message51"_s, u"message52"_s, u"message61"_s, u"message62"_s,
        u"message63"_s, u"message11"_s, u"message12"_s, u"message13"_s, u"message14"_s};
    return clips;
}

} // namespace

void ProposalApp::showMessage(const QString &clipName)
{
    node(u"errorMsgWindow/"_s + clipName)->setVisible(true);
}

bool ProposalApp::checkPage(unsigned code)
{
    for (const QString &clipName : messageClips())
        node(u"errorMsgWindow/"_s + clipName)->setVisible(false);

    CheckVerdict verdict;
    switch (code) {
    case 2:
        // Whatever the outcome, a new registration starts from the 10 m bar.
        label(u"container3/tbAreaSqWidth"_s)->setText({});
        label(u"container3/tbAreaSqHeight"_s)->setText({});
        setBarUnit(tenMetreBarUnit());
        verdict = checkRegistrationNames(input(u"page02Registration/shitenNameTB"_s)->text(),
                                         input(u"page02Registration/TantoNameTB"_s)->text());
        break;
    case 5:
        verdict = checkDrawingScale(input(u"page05Shukushaku/shukushakuTB"_s)->text());
        break;
    case 6: {
        const RoomSizeVerdict room =
            checkRoomSize(input(u"page06RoomSizeSet/roomSizeYokoTB"_s)->text(),
                          input(u"page06RoomSizeSet/roomSizeTateTB"_s)->text());
        verdict = room.verdict;
        // The bar's unit follows the typed sizes whether they pass or not.
        setBarUnit(barUnitForRoomSize(room.width, room.depth));
        break;
    }
    case 11:
        verdict = checkIconCount(PacZYVCnt);
        break;
    case 12:
        // The corner marks are hidden exactly while the outline is closed.
        if (node(u"container1"_s)->isVisible())
            verdict = CheckVerdict::refuse(u"message12"_s);
        break;
    case 13:
        // Counting the first six kinds found is the same as asking for any.
        if (KakidashiZyvExistArray.isEmpty())
            verdict = CheckVerdict::refuse(u"message13"_s);
        break;
    case 14:
        if (dropDown(u"page14LoadImage/CbLoadImage"_s)->count() == 0)
            verdict = CheckVerdict::refuse(u"message14"_s);
        break;
    default:
        break;
    }

    if (!verdict.pass) {
        showMessage(verdict.message);
        showPanel(u"errorMsgWindow"_s);
    }
    return verdict.pass;
}

void ProposalApp::returnErrorWindow()
{
    hidePanel(u"errorMsgWindow"_s);
}

void ProposalApp::cbLoadImageCLICK()
{
    checkPage(14);
}

} // namespace zyv
