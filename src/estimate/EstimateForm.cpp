// Estimate input form: rows shown by their add buttons, type changes, the enable
// rules and the change handlers that run the recompute chain.
#include "app/ProposalApp.h"
#include "design/StageBuilder.h"
#include "estimate/CountTransfer.h"
#include "model/EstimateLog.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QString kForm = u"setsudenInput/"_s;
const QStringList kPacRow = {u"CbPacType"_s, u"CbPacName"_s, u"CbPacNum"_s};
const QStringList kZyvRow = {u"CbZyvName"_s, u"CbZyvNum"_s};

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
    return name.isEmpty() ? 0 : name.back().digitValue();
}

} // namespace

void ProposalApp::fillDropDown(const QString &path, const ItemList &items, int pixelSize)
{
    DropDown *dd = dropDown(path);
    dd->setStyle(design::dropDownStyle(pixelSize));
    dd->setItems(dropDownItems(items));
    dd->setCurrentIndex(0);
}

void ProposalApp::applyTextStyle(DropDown *dd, int pixelSize)
{
    // The one format serves the closed field and the list's rows.
    dd->setTextFormat(pixelSize);
}

int ProposalApp::pickedIndex(const QString &path) const
{
    const auto it = m_proposal.form.picks.constFind(path);
    return it == m_proposal.form.picks.cend() ? -1 : it->index;
}

ListItem ProposalApp::pickedItem(const QString &path) const
{
    // Each list is the catalogue's as the form fills it. The model lists are left
    // out: one follows its row's type only once refilled, and nothing reads its items.
    const int index = pickedIndex(path);
    const QString name = path.section(u'/', -1);
    if (name.startsWith(u"CbPacType"_s))
        return catalogue.PacTypeArray.value(index);
    if (name.startsWith(u"CbPacNum"_s))
        return countItemsFor(catalogue.PacNumArray, index).value(index);
    if (name.startsWith(u"CbZyvName"_s))
        return catalogue.ZyvNameArray.value(index);
    if (name.startsWith(u"CbZyvNum"_s))
        return countItemsFor(catalogue.ZyvNumArray, index).value(index);
    if (name == u"CbZyvHz"_s)
        return catalogue.ZyvHzArray01.value(index);
    if (name.startsWith(u"CbTemp"_s))
        return (path.startsWith(u"setsudenNatsu/"_s) ? catalogue.TempArrayNatsu
                                                     : catalogue.TempArrayFuyu)
            .value(index);
    return {};
}

void ProposalApp::startChangeHandlers()
{
    for (const QString &season : {u"setsudenNatsu"_s, u"setsudenFuyu"_s}) {
        for (const QString &name : {u"CbTempBf"_s, u"CbTempAf"_s})
            connect(dropDown(season + u'/' + name), &DropDown::changed, this,
                    [this, name] { setsudenCalc(name); });
    }
    const Handler typeChanges[] = {&ProposalApp::cbPacTypeChange01, &ProposalApp::cbPacTypeChange02,
                                   &ProposalApp::cbPacTypeChange03,
                                   &ProposalApp::cbPacTypeChange04};
    for (int row = 1; row <= 4; ++row)
        connect(dropDown(kForm + rowName(u"CbPacType"_s, row)), &DropDown::changed, this,
                typeChanges[row - 1]);

    QStringList names;
    for (const QString &prefix : {u"CbPacName"_s, u"CbPacNum"_s})
        for (int row = 1; row <= 4; ++row)
            names << rowName(prefix, row);
    names << u"CbZyvHz"_s;
    for (const QString &prefix : kZyvRow)
        for (int row = 1; row <= 6; ++row)
            names << rowName(prefix, row);
    for (const QString &name : std::as_const(names))
        connect(dropDown(kForm + name), &DropDown::changed, this,
                [this, name] { setsudenCalc(name); });
}

void ProposalApp::showFormRow(const QStringList &prefixes, int row, const QString &button)
{
    for (const QString &prefix : prefixes)
        node(kForm + rowName(prefix, row))->setVisible(true);
    node(kForm + rowName(button, row))->setVisible(false);
}

void ProposalApp::addPac02()
{
    showFormRow(kPacRow, 2, u"addPacBtn"_s);
}

void ProposalApp::addPac03()
{
    showFormRow(kPacRow, 3, u"addPacBtn"_s);
}

void ProposalApp::addPac04()
{
    showFormRow(kPacRow, 4, u"addPacBtn"_s);
}

void ProposalApp::addZyv02()
{
    showFormRow(kZyvRow, 2, u"addZyvBtn"_s);
}

void ProposalApp::addZyv03()
{
    showFormRow(kZyvRow, 3, u"addZyvBtn"_s);
}

void ProposalApp::ShisanZyvBtnAndCbViewReload()
{
    addPac02();
    addPac03();
    addPac04();
    addZyv02();
    addZyv03();
}

void ProposalApp::refillPacNames(int row)
{
    const QString type = rowName(u"CbPacType"_s, row);
    const ListItem picked = pickedItem(kForm + type);
    DropDown *names = dropDown(kForm + rowName(u"CbPacName"_s, row));
    names->setItems(dropDownItems(catalogue.pacNameList(picked.data.value_or(0))));
    applyTextStyle(names, tf);
    names->setCurrentIndex(0);
    chgCbPacNumEna(type, picked.label);
}

void ProposalApp::pacTypeChange(int row)
{
    refillPacNames(row);
    recompute();
}

void ProposalApp::cbPacTypeChange01()
{
    pacTypeChange(1);
}

void ProposalApp::cbPacTypeChange02()
{
    pacTypeChange(2);
}

void ProposalApp::cbPacTypeChange03()
{
    pacTypeChange(3);
}

void ProposalApp::cbPacTypeChange04()
{
    pacTypeChange(4);
}

void ProposalApp::pacTypeChangeAll()
{
    for (int row = 1; row <= 4; ++row)
        refillPacNames(row);
}

void ProposalApp::recompute()
{
    culcShisanNatsu();
    culcShisanFuyu();
    if (!std::exchange(m_proposal.form.estimated, true))
        proposalChanged();
}

void ProposalApp::setsudenCalc(const QString &name)
{
    // The set-points live on the seasonal panels; only the form's fan models matter here.
    chgCbZyvNumEna(name, pickedItem(kForm + name).label);
    recompute();
}

void ProposalApp::chgCbPacNumEna(const QString &name, const QString &label)
{
    writeEstimateLog({{u"PacType:"_s, label}});
    const int row = rowOf(name);
    if (row < 1 || row > 4)
        return;
    const bool active = label != u"-"_s;
    for (const QString &prefix : {u"CbPacNum"_s, u"CbPacName"_s}) {
        DropDown *dd = dropDown(kForm + rowName(prefix, row));
        dd->setEnabled(active);
        applyTextStyle(dd, tf);
        if (!active)
            dd->setCurrentIndex(0);
    }
}

void ProposalApp::chgCbZyvNumEna(const QString &name, const QString &label)
{
    if (!name.contains(u"CbZyvName"_s))
        return;
    const int row = rowOf(name);
    if (row < 1 || row > 6)
        return;
    const bool active = label != u"-"_s;
    DropDown *count = dropDown(kForm + rowName(u"CbZyvNum"_s, row));
    count->setEnabled(active);
    applyTextStyle(count, tf);
    if (!active)
        count->setCurrentIndex(0);
}

} // namespace zyv
