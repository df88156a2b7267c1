// Cover, top menu, registration, ceiling height, drawing choice and the full reset.
#include "app/ProposalApp.h"

using namespace Qt::StringLiterals;

namespace zyv {

void ProposalApp::page00HyousiCLICK()
{
    showPanel(u"page01Top"_s);
    hidePanel(u"page00Hyousi"_s);
}

void ProposalApp::gotoPage02Registration()
{
    clientName.clear();
    input(u"page02Registration/clientNameTB"_s)->setText({});
    hidePanel(u"page01Top"_s);
    showPanel(u"page02Registration"_s);
}

void ProposalApp::gotoPage03Ceil()
{
    if (!checkPage(2))
        return;
    if (input(u"page02Registration/clientNameTB"_s)->text().isEmpty()) {
        showPanel(u"page02AlertWindow"_s);
        return;
    }
    ResistClientName();
}

void ProposalApp::ResistClientName()
{
    hidePanel(u"page02Registration"_s);
    showPanel(u"page03Ceil"_s);
    clientName = input(u"page02Registration/clientNameTB"_s)->text();
    kashaName = input(u"page02Registration/kaishaNameTB"_s)->text();
    shitenName = input(u"page02Registration/shitenNameTB"_s)->text();
    tantoName = input(u"page02Registration/TantoNameTB"_s)->text();
    // From a confirmed registration on, the proposal is kept for the next start.
    startKeeping();
}

void ProposalApp::okPage02Window()
{
    hidePanel(u"page02AlertWindow"_s);
    ResistClientName();
}

void ProposalApp::returnPage02Window()
{
    hidePanel(u"page02AlertWindow"_s);
}

void ProposalApp::setCeilingAndGoOn(bool high)
{
    hidePanel(u"page03Ceil"_s);
    CeilHgihMode = high;
    proposalChanged();
    // A reopened image is its own plan: its scale is measured with the free ruler.
    if (imageLoadMode)
        gotoPage11FreeShukushaku();
    else
        showPanel(u"page04Zumen"_s);
}

void ProposalApp::ceilHighGotoPage04Zumen()
{
    setCeilingAndGoOn(true);
}

void ProposalApp::ceilLowGotoPage04Zumen()
{
    setCeilingAndGoOn(false);
}

void ProposalApp::returnFromPage03()
{
    hidePanel(u"page03Ceil"_s);
    showPanel(u"page02Registration"_s);
}

void ProposalApp::returnFromPage04()
{
    hidePanel(u"page04Zumen"_s);
    showPanel(u"page03Ceil"_s);
}

void ProposalApp::returnTopAlert()
{
    showPanel(u"returnTopAlertWindow"_s);
}

void ProposalApp::returnTopCancel()
{
    hidePanel(u"returnTopAlertWindow"_s);
}

void ProposalApp::returnTop()
{
    hidePanel(u"returnTopAlertWindow"_s);
    // The proposal has ended, as it stands: the next start offers nothing.
    endKeeping();
    forgetLastExport();
    imageLoadMode = false;
    setBarShown(true);
    lineDelete();
    deleteWind();
    myPhotoFileURL.clear();
    input(u"myPhotoFileURLTB"_s)->setText({});
    // Nothing chosen in a picker left open may reach the next proposal.
    photoPickerClose();

    showPanel(u"page01Top"_s);
    static const QStringList panels = {u"page14LoadImage"_s,   u"page02Registration"_s,
                                       u"page03Ceil"_s,        u"page04Zumen"_s,
                                       u"page05Shukushaku"_s,  u"page06RoomSizeSet"_s,
                                       u"page07CameraStart"_s, u"page09ZumenFit"_s,
                                       u"page10PosFit"_s,      u"page11FreeShukushaku"_s,
                                       u"page12WallLine"_s,    u"pageDraw"_s,
                                       u"page13Haichi"_s,      u"pageTab"_s,
                                       u"setsudenInput"_s,     u"setsudenFuyu"_s,
                                       u"setsudenNatsu"_s,     u"setsudenTsunen"_s,
                                       u"ctnMitsumori"_s,      u"pageGraph"_s,
                                       u"pageGrid"_s,          u"page15deleteZumenFile"_s};
    for (const QString &panel : panels)
        hidePanel(panel);
    setMaskOpacity(1);

    clearRoom();

    setBallsShown(false);

    // The totals follow when the sheet is next computed.
    resetQuotationChoices();

    setFooterX(copyRightX);
    setKeisaiShown(false);

    resetScaleBar();
    // The next proposal starts with no history.
    startHistoryAfresh();
}

} // namespace zyv
