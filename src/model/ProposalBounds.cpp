/*
 * Decides whether names and control paths read from a kept document are ones the application uses:
 * panels, tabs, drop-downs, add-row buttons and draft inputs. Each set is built once, on first
 * use, in a function-local static and only read afterwards, so no call has to come before another.
 * Panels, tabs and drafts are listed by hand, while the paths of numbered rows are generated. The
 * panel check builds on the list that screenPanels() returns. Matching is exact, case included.
 */
#include "model/ProposalBounds.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace zyv::bounds {

namespace {

// As ProposalApp::rowName: "0" and the row's number.
QString row(const QString &prefix, int n)
{
    // The zero is a fixed character and not padding: row 3 gives "03", but row 10 would give
    // "010". The callers here stay at 6 or below.
    return prefix + u'0' + QString::number(n);
}

// Gives 29 paths: 4 rows of 3 boxes, one box without a number, 6 rows of 2 boxes, and 2 boxes on
// each of two further panels.
QSet<QString> pickPaths()
{
    const QString form = u"setsudenInput/"_s;
    QSet<QString> paths;
    for (int n = 1; n <= 4; ++n)
        for (const QString &prefix : {u"CbPacType"_s, u"CbPacName"_s, u"CbPacNum"_s})
            paths << form + row(prefix, n);
    paths << form + u"CbZyvHz"_s;
    for (int n = 1; n <= 6; ++n)
        for (const QString &prefix : {u"CbZyvName"_s, u"CbZyvNum"_s})
            paths << form + row(prefix, n);
    for (const QString &season : {u"setsudenNatsu/"_s, u"setsudenFuyu/"_s})
        for (const QString &name : {u"CbTempBf"_s, u"CbTempAf"_s})
            paths << season + name;
    return paths;
}

QSet<QString> addButtonPaths()
{
    QSet<QString> paths;
    // Both loops start at 2, so a path ending in "01" is refused. With the upper ends 4 and 3 the
    // set has 5 paths.
    for (int n = 2; n <= 4; ++n)
        paths << u"setsudenInput/"_s + row(u"addPacBtn"_s, n);
    for (int n = 2; n <= 3; ++n)
        paths << u"setsudenInput/"_s + row(u"addZyvBtn"_s, n);
    return paths;
}

} // namespace

const QStringList &screenPanels()
{
    // The list lives as long as the program, so callers may keep the reference. A name added here
    // is accepted by isKnownPanel() as well.
    static const QStringList panels = {u"page00Hyousi"_s,
                                       u"page01Top"_s,
                                       u"page02Registration"_s,
                                       u"page02AlertWindow"_s,
                                       u"page03Ceil"_s,
                                       u"page04Zumen"_s,
                                       u"page05Shukushaku"_s,
                                       u"page06RoomSizeSet"_s,
                                       u"page07CameraStart"_s,
                                       u"page09ZumenFit"_s,
                                       u"page10PosFit"_s,
                                       u"page11FreeShukushaku"_s,
                                       u"page12WallLine"_s,
                                       u"pageDraw"_s,
                                       u"pageGrid"_s,
                                       u"page13Haichi"_s,
                                       u"pageTab"_s,
                                       u"setsudenInput"_s,
                                       u"setsudenNatsu"_s,
                                       u"setsudenFuyu"_s,
                                       u"setsudenTsunen"_s,
                                       u"pageGraph"_s,
                                       u"ctnMitsumori"_s,
                                       u"page14LoadImage"_s,
                                       u"page16Library"_s,
                                       u"libraryDeleteWindow"_s,
                                       u"page15deleteZumenFile"_s,
                                       u"returnTopAlertWindow"_s,
                                       u"errorMsgWindow"_s,
                                       u"leftOutWindow"_s,
                                       u"updateAlertWindow"_s};
    return panels;
}

namespace {

const QSet<QString> &knownPanels()
{
    static const QSet<QString> known = [] {
        QSet<QString> set(screenPanels().cbegin(), screenPanels().cend());
        // These names are known but are not in screenPanels(); a new one of this sort has to be
        // added here, or a document that names it fails isKnownPanel().
        set << u"container1"_s << u"container2"_s << u"container3"_s;
        // Message windows open over a screen are kept in the list too; a resume
        // never opens them again.
        set << u"quitWindow"_s << u"resumeWindow"_s << u"resumeErrorWindow"_s
            << u"keepErrorWindow"_s << u"saveAlertWindow"_s << u"saveFinishWindow"_s
            << u"saveErrorWindow"_s << u"photoErrorWindow"_s << u"photoPickerWindow"_s
            << u"signatureWindow"_s << u"reviseWindow"_s;
        return set;
    }();
    return known;
}

} // namespace

bool isKnownPanel(QStringView name)
{
    // The set's keys are QString, so the view is copied for the lookup.
    return knownPanels().contains(name.toString());
}

qsizetype knownPanelCount()
{
    // Counts distinct names, at present 31 + 3 + 11 = 45. A list of known panels without repeats
    // cannot be longer.
    return knownPanels().size();
}

bool isKnownTab(QStringView name)
{
    static const QSet<QString> known = {u"BtnHaichizu"_s, u"BtnSetsudenNatsu"_s,
                                        u"BtnSetsudenFuyu"_s, u"BtnSetsudenTsunen"_s,
                                        u"BtnMitsumori"_s};
    // An empty name passes before the lookup, since no tab may have been pressed yet. The other
    // checks here refuse an empty text.
    return name.isEmpty() || known.contains(name.toString());
}

bool isKnownPickPath(QStringView path)
{
    static const QSet<QString> known = pickPaths();
    return known.contains(path.toString());
}

bool isKnownAddButtonPath(QStringView path)
{
    static const QSet<QString> known = addButtonPaths();
    return known.contains(path.toString());
}

bool isKnownDraftPath(QStringView path)
{
    // The panel is part of the key: "shukushakuTB" alone is refused.
    static const QSet<QString> known = {u"page05Shukushaku/shukushakuTB"_s,
                                        u"page06RoomSizeSet/roomSizeYokoTB"_s,
                                        u"page06RoomSizeSet/roomSizeTateTB"_s};
    return known.contains(path.toString());
}

} // namespace zyv::bounds
