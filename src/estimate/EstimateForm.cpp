// Estimate input form: rows shown by their add buttons, type changes, the enable
// rules and the change handlers that run the recompute chain.
#include "estimate/EstimateController.h"

#include "design/StageBuilder.h"
#include "estimate/CountTransfer.h"
#include "model/EstimateLog.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// Runs the estimate form: a changed drop-down first brings the dependent fields of its row into
// line and then recalculates both seasons. A type change refills the row's model list, and a fan
// model change only switches its count field; both then go through recompute, which also marks the
// form as estimated. Picks are read from the model by the drop-down's full path, not from the
// drop-downs, so the model has to hold the new pick by the time a handler runs.
const QString kForm = u"setsudenInput/"_s;
const QStringList kPacRow = {u"CbPacType"_s, u"CbPacName"_s, u"CbPacNum"_s};
const QStringList kZyvRow = {u"CbZyvName"_s, u"CbZyvNum"_s};

// An item without data gets an invalid QVariant, which keeps it distinct from an item whose data
// is 0.
QList<DropDownItem> dropDownItems(const ItemList &items)
{
    QList<DropDownItem> list;
    list.reserve(items.size());
    for (const ListItem &item : items)
        list.append({item.label, item.data ? QVariant(*item.data) : QVariant()});
    return list;
}

// Rows are numbered 1 to 6, so the row is the name's last character.
int rowOf(const QString &name)
{
    // Gives 0 for an empty name and -1 when the last character is no digit, as in "CbTempBf";
    // callers drop both by their range checks.
    return name.isEmpty() ? 0 : name.back().digitValue();
}

} // namespace

// The text size is held by reference, so a later change to it takes effect at the next styling;
// the caller's variable has to outlive the controller.
EstimateController::EstimateController(Stage &stage, Proposal &proposal, const Catalogue &catalogue,
                                       const int &textFormat, EstimateHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_catalogue(catalogue), m_tf(textFormat),
      m_hooks(std::move(hooks))
{
}

void EstimateController::fillDropDown(const QString &path, const ItemList &items, int pixelSize)
{
    DropDown *dd = m_stage.dropDown(path);
    dd->setStyle(design::dropDownStyle(pixelSize));
    dd->setItems(dropDownItems(items));
    // Filling discards the earlier pick, so a caller that wants another position has to set it
    // afterwards.
    dd->setCurrentIndex(0);
}

void EstimateController::applyTextStyle(DropDown *dd, int pixelSize)
{
    // The one format serves the closed field and the list's rows.
    dd->setTextFormat(pixelSize);
}

int EstimateController::pickedIndex(const QString &path) const
{
    const auto it = m_proposal.form.picks.constFind(path);
    return it == m_proposal.form.picks.cend() ? -1 : it->index;
}

ListItem EstimateController::pickedItem(const QString &path) const
{
    // Each list is the catalogue's as the form fills it. The model lists are left
    // out: one follows its row's type only once refilled, and nothing reads its items.
    const int index = pickedIndex(path);
    // The list is chosen by the last part of the path; only the temperature lists also depend on
    // the panel in front of it.
    const QString name = path.section(u'/', -1);
    if (name.startsWith(u"CbPacType"_s))
        return m_catalogue.PacTypeArray.value(index);
    // The list is lengthened to reach the picked row, since a transfer may have set a count beyond
    // the catalogue's list. With -1 nothing is added and value() gives an empty item without data.
    if (name.startsWith(u"CbPacNum"_s))
        return countItemsFor(m_catalogue.PacNumArray, index).value(index);
    if (name.startsWith(u"CbZyvName"_s))
        return m_catalogue.ZyvNameArray.value(index);
    if (name.startsWith(u"CbZyvNum"_s))
        return countItemsFor(m_catalogue.ZyvNumArray, index).value(index);
    if (name == u"CbZyvHz"_s)
        return m_catalogue.ZyvHzArray01.value(index);
    if (name.startsWith(u"CbTemp"_s))
        return (path.startsWith(u"setsudenNatsu/"_s) ? m_catalogue.TempArrayNatsu
                                                     : m_catalogue.TempArrayFuyu)
            .value(index);
    return {};
}

// A second call would connect every handler again, and each pick would then run the calculations
// twice.
void EstimateController::startChangeHandlers()
{
    // The drop-downs are the connections' context: the stage's items go before this controller.
    const auto onChange = [this](const QString &path, std::function<void()> run) {
        DropDown *dd = m_stage.dropDown(path);
        QObject::connect(dd, &DropDown::changed, dd, std::move(run));
    };
    for (const QString &season : {u"setsudenNatsu"_s, u"setsudenFuyu"_s}) {
        for (const QString &name : {u"CbTempBf"_s, u"CbTempAf"_s})
            onChange(season + u'/' + name, [this, name] { setsudenCalc(name); });
    }
    // Type rows get their own handler because their model list has to be refilled before the
    // calculation.
    for (int row = 1; row <= 4; ++row)
        onChange(kForm + Stage::rowName(u"CbPacType"_s, row), [this, row] { pacTypeChange(row); });

    QStringList names;
    for (const QString &prefix : {u"CbPacName"_s, u"CbPacNum"_s})
        for (int row = 1; row <= 4; ++row)
            names << Stage::rowName(prefix, row);
    names << u"CbZyvHz"_s;
    for (const QString &prefix : kZyvRow)
        for (int row = 1; row <= 6; ++row)
            names << Stage::rowName(prefix, row);
    for (const QString &name : std::as_const(names))
        onChange(kForm + name, [this, name] { setsudenCalc(name); });
}

void EstimateController::showFormRow(const QStringList &prefixes, int row, const QString &button)
{
    // Showing a row also hides the button that adds it. Repeating the call changes nothing, so
    // rows already open need no check.
    for (const QString &prefix : prefixes)
        m_stage.node(kForm + Stage::rowName(prefix, row))->setVisible(true);
    m_stage.node(kForm + Stage::rowName(button, row))->setVisible(false);
}

void EstimateController::addPac02()
{
    showFormRow(kPacRow, 2, u"addPacBtn"_s);
}

void EstimateController::addPac03()
{
    showFormRow(kPacRow, 3, u"addPacBtn"_s);
}

void EstimateController::addPac04()
{
    showFormRow(kPacRow, 4, u"addPacBtn"_s);
}

void EstimateController::addZyv02()
{
    showFormRow(kZyvRow, 2, u"addZyvBtn"_s);
}

void EstimateController::addZyv03()
{
    showFormRow(kZyvRow, 3, u"addZyvBtn"_s);
}

void EstimateController::ShisanZyvBtnAndCbViewReload()
{
    addPac02();
    addPac03();
    addPac04();
    addZyv02();
    addZyv03();
}

// Brings a row into line with its type without calculating; the caller decides when to
// recalculate.
void EstimateController::refillPacNames(int row)
{
    const QString type = Stage::rowName(u"CbPacType"_s, row);
    const ListItem picked = pickedItem(kForm + type);
    DropDown *names = m_stage.dropDown(kForm + Stage::rowName(u"CbPacName"_s, row));
    names->setItems(dropDownItems(m_catalogue.pacNameList(picked.data.value_or(0))));
    applyTextStyle(names, m_tf);
    // The old position belonged to the previous type's list and could mean another model in the
    // new one, so the pick starts again at 0.
    names->setCurrentIndex(0);
    chgCbPacNumEna(type, picked.label);
}

void EstimateController::pacTypeChange(int row)
{
    // The refill comes first because the calculation reads the model's position, which the refill
    // resets.
    refillPacNames(row);
    recompute();
}

void EstimateController::cbPacTypeChange01()
{
    pacTypeChange(1);
}

void EstimateController::cbPacTypeChange02()
{
    pacTypeChange(2);
}

void EstimateController::cbPacTypeChange03()
{
    pacTypeChange(3);
}

void EstimateController::cbPacTypeChange04()
{
    pacTypeChange(4);
}

void EstimateController::pacTypeChangeAll()
{
    for (int row = 1; row <= 4; ++row)
        refillPacNames(row);
}

void EstimateController::recompute()
{
    culcShisanNatsu();
    culcShisanFuyu();
    // exchange returns the old flag, so the hook runs only when this call turns the form into an
    // estimate; later picks recalculate without it.
    if (!std::exchange(m_proposal.form.estimated, true))
        m_hooks.proposalChanged();
}

// The enable rule runs before the calculation because it can set a fan count back to 0. For a
// set-point the path built here names no form field, and chgCbZyvNumEna ignores the name.
void EstimateController::setsudenCalc(const QString &name)
{
    // The set-points live on the seasonal panels; only the form's fan models matter here.
    chgCbZyvNumEna(name, pickedItem(kForm + name).label);
    recompute();
}

void EstimateController::chgCbPacNumEna(const QString &name, const QString &label)
{
    writeEstimateLog({{u"PacType:"_s, label}});
    const int row = rowOf(name);
    if (row < 1 || row > 4)
        return;
    // Only the label "-" switches the row off; an empty label leaves it enabled.
    const bool active = label != u"-"_s;
    for (const QString &prefix : {u"CbPacNum"_s, u"CbPacName"_s}) {
        // Both fields of a switched-off row also go back to position 0, so that no old model or
        // count stays picked behind a disabled field.
        DropDown *dd = m_stage.dropDown(kForm + Stage::rowName(prefix, row));
        dd->setEnabled(active);
        applyTextStyle(dd, m_tf);
        if (!active)
            dd->setCurrentIndex(0);
    }
}

void EstimateController::chgCbZyvNumEna(const QString &name, const QString &label)
{
    // setsudenCalc passes the name of whichever field changed, so everything but a fan model is
    // turned away here.
    if (!name.contains(u"CbZyvName"_s))
        return;
    const int row = rowOf(name);
    if (row < 1 || row > 6)
        return;
    // As with the air-conditioners, "-" stands for no model. The count is then disabled and set to
    // 0, while the model field stays enabled so that the user can pick again.
    const bool active = label != u"-"_s;
    DropDown *count = m_stage.dropDown(kForm + Stage::rowName(u"CbZyvNum"_s, row));
    count->setEnabled(active);
    applyTextStyle(count, m_tf);
    if (!active)
        count->setCurrentIndex(0);
}

} // namespace zyv
