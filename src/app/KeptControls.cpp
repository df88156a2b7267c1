/*
 * Names the stage controls whose state the proposal keeps, and reads a drop-down into the record
 * kept for it. ProposalApp walks these lists to tie each control to its part of the model, in some
 * cases by position, so an order here is a rule and not a matter of taste. Each list is built on
 * its first call and shared from then on.
 */
#include "app/KeptControls.h"

#include "app/ProposalApp.h"
#include "design/FormPaths.h"
#include "design/Stage.h"

using namespace Qt::StringLiterals;

namespace zyv::keptControls {

namespace {

const QString kForm = u"setsudenInput/"_s;

} // namespace

const QStringList &formPickPaths()
{
    // The form's composed paths, in the order a kept form is put back: each
    // air-conditioner row's kind, name and count, the frequency, the fans'
    // rows, then the set-points.
    static const QStringList list = [] {
        const design::FormPaths &form = design::formPaths();
        // Gives 4 x 3 + 1 + 6 x 2 + 2 x 2 = 29 paths, with the frequency at index 12.
        QStringList paths;
        for (int row = 0; row < 4; ++row)
            paths << form.pacType[row] << form.pacName[row] << form.pacNum[row];
        paths << form.hz;
        for (int row = 0; row < 6; ++row)
            paths << form.zyvName[row] << form.zyvNum[row];
        for (int season = 0; season < 2; ++season)
            paths << form.tempBf[season] << form.tempAf[season];
        return paths;
    }();
    return list;
}

const QStringList &quotationPickPaths()
{
    // followFormAndQuotation picks the model field by index: 0 to 9 are the counts of rows 1 to
    // 10, 10 is inverter01 and 11 is inverter02.
    static const QStringList list = [] {
        QStringList paths;
        for (int row = 1; row <= 10; ++row)
            paths << u"ctnMitsumori/"_s + Stage::rowName(u"CbBuzaiNum"_s, row);
        paths << u"ctnMitsumori/CbInverterName01"_s << u"ctnMitsumori/CbInverterName02"_s;
        return paths;
    }();
    return list;
}

const QStringList &addButtonPaths()
{
    static const QStringList list = [] {
        QStringList paths;
        for (int row = 2; row <= 4; ++row)
            paths << kForm + Stage::rowName(u"addPacBtn"_s, row);
        for (int row = 2; row <= 3; ++row)
            paths << kForm + Stage::rowName(u"addZyvBtn"_s, row);
        return paths;
    }();
    return list;
}

// Same order as the fields in followTypedTexts (client, company, branch, person); a swap here
// would store a text under the wrong field.
const std::array<QString, 4> &registrationPaths()
{
    static const std::array<QString, 4> paths{
        u"page02Registration/clientNameTB"_s, u"page02Registration/kaishaNameTB"_s,
        u"page02Registration/shitenNameTB"_s, u"page02Registration/TantoNameTB"_s};
    return paths;
}

// The path itself is the key in the screen's drafts map.
const std::array<QString, 3> &draftPaths()
{
    static const std::array<QString, 3> paths{u"page05Shukushaku/shukushakuTB"_s,
                                              u"page06RoomSizeSet/roomSizeYokoTB"_s,
                                              u"page06RoomSizeSet/roomSizeTateTB"_s};
    return paths;
}

// Takes more than the index, so a refill that leaves the index alone but changes the count still
// differs from the kept pick.
ProposalPick pickShown(const DropDown *dd)
{
    return {dd->currentIndex(), dd->count(), dd->isVisible(), dd->isEnabled()};
}

} // namespace zyv::keptControls

namespace zyv {

QStringList ProposalApp::keptDropDownPaths()
{
    return keptControls::formPickPaths() + keptControls::quotationPickPaths();
}

QStringList ProposalApp::keptTextInputPaths()
{
    const auto &registration = keptControls::registrationPaths();
    const auto &drafts = keptControls::draftPaths();
    return QStringList{registration.begin(), registration.end()} +
           QStringList{drafts.begin(), drafts.end()};
}

} // namespace zyv
