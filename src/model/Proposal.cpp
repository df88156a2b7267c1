/*
 * Writes a proposal as a JSON document, reads it back, and compares two proposals.
 * proposalToJson() has a helper for most parts, and proposalFromJson() reads the same keys, so a
 * key changed on one side must change on the other. Reading tests size, syntax and format version
 * first, then fills a local Proposal through a Reader that remembers the first mismatch while
 * reading goes on. The Proposal is handed over at the very end, if no error was recorded.
 */
#include "model/Proposal.h"
#include "model/ProposalBounds.h"
#include "model/ProposalNumber.h"
#include "model/ScaleRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace zyv {

bool ProposalPhoto::sameExceptImage(const ProposalPhoto &o) const
{
    // A field added to ProposalPhoto goes unnoticed by this comparison until it is listed here.
    return fileUrl == o.fileUrl && imageScale == o.imageScale && holderPos == o.holderPos &&
           layerSize == o.layerSize && layerAnchor == o.layerAnchor && layerPos == o.layerPos &&
           layerScale == o.layerScale && layerShown == o.layerShown && unlocked == o.unlocked &&
           maskOpacity == o.maskOpacity;
}

bool Proposal::sameDocument(const Proposal &o) const
{
    // The time of change counts too, so equal content with different times is not the same
    // document. Image pixels are not compared: hasPhoto() tells a held photo from none, and a
    // swapped image shows through fileUrl or the other photo fields.
    return changed == o.changed && registration == o.registration && ceilingHigh == o.ceilingHigh &&
           imageLoadMode == o.imageLoadMode && screen == o.screen && form == o.form &&
           quotation == o.quotation && scale == o.scale && photo.sameExceptImage(o.photo) &&
           hasPhoto() == o.hasPhoto() && room == o.room && walls == o.walls && icons == o.icons &&
           ended == o.ended && record == o.record && signature == o.signature;
}

namespace {

QJsonArray point(QPointF p)
{
    // Written as [x, y], the form that Reader::pointAt() expects.
    return {p.x(), p.y()};
}

QJsonArray ints(const QList<int> &list)
{
    QJsonArray a;
    for (int v : list)
        a.append(v);
    return a;
}

QJsonObject registrationJson(const ProposalRegistration &r)
{
    return {{u"clientText"_s, r.clientText}, {u"companyText"_s, r.companyText},
            {u"branchText"_s, r.branchText}, {u"personText"_s, r.personText},
            {u"clientName"_s, r.clientName}, {u"kashaName"_s, r.kashaName},
            {u"shitenName"_s, r.shitenName}, {u"tantoName"_s, r.tantoName}};
}

QJsonArray strokesJson(const QList<InkStroke> &strokes)
{
    QJsonArray a;
    for (const InkStroke &stroke : strokes) {
        QJsonArray points;
        // A point is [x, y, pressure]; Reader::strokes() refuses any other number of values.
        for (const InkPoint &point : stroke)
            points.append(QJsonArray{point.pos.x(), point.pos.y(), point.pressure});
        a.append(points);
    }
    return a;
}

QJsonObject screenJson(const ProposalScreen &s)
{
    QJsonObject drafts;
    for (auto it = s.drafts.cbegin(); it != s.drafts.cend(); ++it)
        drafts.insert(it.key(), *it);
    QJsonObject screen{{u"shown"_s, QJsonArray::fromStringList(s.shown)},
                       {u"drafts"_s, drafts},
                       {u"tabBarOpen"_s, s.tabBarOpen},
                       {u"activeTab"_s, s.activeTab},
                       {u"estimateTabs"_s, s.estimateTabs},
                       {u"footerX"_s, s.footerX},
                       {u"keisaiShown"_s, s.keisaiShown}};
    // The key is left out when there is no ink, because Reader::strokes() refuses an empty list
    // and the document could not be read again.
    if (!s.signatureInk.isEmpty())
        screen.insert(u"signatureInk"_s, strokesJson(s.signatureInk));
    return screen;
}

QJsonObject formJson(const ProposalForm &f)
{
    // Keyed by the drop-down's path. The row count is stored beside the index so that the reader
    // can check the index against the list it was chosen from.
    QJsonObject picks;
    for (auto it = f.picks.cbegin(); it != f.picks.cend(); ++it)
        picks.insert(it.key(), QJsonObject{{u"index"_s, it->index},
                                           {u"rows"_s, it->rows},
                                           {u"shown"_s, it->shown},
                                           {u"enabled"_s, it->enabled}});
    QJsonObject buttons;
    for (auto it = f.addButtons.cbegin(); it != f.addButtons.cend(); ++it)
        buttons.insert(it.key(), *it);
    return {{u"picks"_s, picks},
            {u"addButtons"_s, buttons},
            {u"pacCounts"_s, ints(f.pacCounts)},
            {u"fanCounts"_s, ints(f.fanCounts)},
            {u"fanKinds"_s, ints(f.fanKinds)},
            {u"estimated"_s, f.estimated}};
}

QJsonObject quotationJson(const ProposalQuotation &q)
{
    // The whole array is written, since the reader insists on its exact length.
    return {{u"buzaiCounts"_s, ints(QList<int>(q.buzaiCounts.begin(), q.buzaiCounts.end()))},
            {u"inverter01"_s, q.inverter01},
            {u"inverter02"_s, q.inverter02}};
}

QJsonObject scaleJson(const ProposalScale &s)
{
    // mode and hosei are unsigned, and QJsonValue has no constructor for that type: without the
    // cast to qint64 the choice among its number constructors would be ambiguous.
    return {{u"mode"_s, qint64(s.mode)},
            {u"num"_s, s.num},
            {u"base10m"_s, s.base10m},
            {u"hosei"_s, qint64(s.hosei)},
            {u"barX"_s, s.barX},
            {u"barWidth"_s, s.barWidth},
            {u"barLabel"_s, s.barLabel},
            {u"barShown"_s, s.barShown},
            {u"leftBallX"_s, s.leftBallX},
            {u"rightBallX"_s, s.rightBallX},
            {u"mark0X"_s, s.mark0X},
            {u"mark10X"_s, s.mark10X},
            {u"ballsShown"_s, s.ballsShown},
            {u"paperFitZoom"_s, s.paperFitZoom}};
}

QJsonObject photoJson(const ProposalPhoto &p, bool present)
{
    // Holds where the photo lies and how it is placed, not its pixels. The present flag comes back
    // as ProposalRead::wantsPhoto.
    return {{u"present"_s, present},
            {u"fileUrl"_s, p.fileUrl},
            {u"imageScale"_s, p.imageScale},
            {u"holderPos"_s, point(p.holderPos)},
            {u"layerSize"_s, QJsonArray{p.layerSize.width(), p.layerSize.height()}},
            {u"layerAnchor"_s, point(p.layerAnchor)},
            {u"layerPos"_s, point(p.layerPos)},
            {u"layerScale"_s, p.layerScale},
            {u"layerShown"_s, p.layerShown},
            {u"unlocked"_s, p.unlocked},
            {u"maskOpacity"_s, p.maskOpacity}};
}

QJsonObject roomJson(const ProposalRoom &r)
{
    // The rectangle is written as x, y, width and height, not as two corners; the reader checks
    // the last two as lengths from 0.
    return {{u"drawn"_s, r.drawn},
            {u"origin"_s, point(r.origin)},
            {u"rect"_s, QJsonArray{r.rect.x(), r.rect.y(), r.rect.width(), r.rect.height()}},
            {u"areaShown"_s, r.areaShown},
            {u"labelsShown"_s, r.labelsShown},
            {u"widthLabel"_s, r.widthLabel},
            {u"depthLabel"_s, r.depthLabel},
            {u"widthLabelY"_s, r.widthLabelY},
            {u"depthLabelX"_s, r.depthLabelX}};
}

QJsonObject wallsJson(const ProposalWalls &w)
{
    QJsonArray corners;
    for (QPointF c : w.corners)
        corners.append(point(c));
    return {{u"corners"_s, corners}, {u"closed"_s, w.closed}, {u"drawMode"_s, w.drawMode}};
}

QJsonObject recordJson(const ProposalRecord &r)
{
    // An invalid creation time is written as an empty text, which the reader accepts for this key.
    return {{u"number"_s, r.number},
            {u"revision"_s, r.revision},
            {u"created"_s, r.created.toString(Qt::ISODateWithMs)},
            {u"exported"_s, r.exported},
            {u"exportFolder"_s, r.exportFolder}};
}

QJsonObject signatureJson(const ProposalSignature &s)
{
    // Used for signed proposals only. Unlike the record's creation time, an empty signedAt is
    // refused when read.
    return {{u"signer"_s, s.signer},
            {u"signedAt"_s, s.signedAt.toString(Qt::ISODateWithMs)},
            {u"strokes"_s, strokesJson(s.strokes)}};
}

QJsonArray iconsJson(const QList<ProposalIcon> &icons)
{
    // List order is kept, and the reader appends the icons in the same order.
    QJsonArray a;
    for (const ProposalIcon &i : icons)
        a.append(
            QJsonObject{{u"fan"_s, i.fan},
                        {u"kind"_s, i.kind},
                        {u"pos"_s, point(i.pos)},
                        {u"rotation"_s, i.rotation},
                        {u"scale"_s, i.scale},
                        {u"bands"_s, QJsonArray{i.bands[0], i.bands[1], i.bands[2], i.bands[3]}},
                        {u"cutShown"_s, i.cutShown},
                        {u"id"_s, i.id}});
    return a;
}

// Reads values of the expected types and within their bounds; the first
// mismatch marks the whole document as unreadable, so that a damaged document
// is never half restored. Every number is range-checked as a double before it
// is converted, since a conversion out of range is undefined.
class Reader
{
public:
    // Empty as long as all values read were accepted. After a failure the methods go on with
    // defaults such as 0 or an empty list, so what was read may be used only if this is still
    // empty at the end.
    QString error;

    QJsonObject object(const QJsonObject &o, const QString &key)
    {
        // A missing object comes back empty, so its own keys fail as well, but the error keeps
        // naming the outer key.
        return expect(o, key, QJsonValue::Object).toObject();
    }
    QJsonArray array(const QJsonObject &o, const QString &key, qsizetype maxSize)
    {
        const QJsonArray a = expect(o, key, QJsonValue::Array).toArray();
        // The limit is applied before the callers loop over the elements, so an oversized list is
        // dropped unread.
        if (a.size() > maxSize) {
            fail(key);
            return {};
        }
        return a;
    }
    // A text of at most maxLength characters.
    QString text(const QJsonObject &o, const QString &key, qsizetype maxLength)
    {
        const QString v = expect(o, key, QJsonValue::String).toString();
        // size() counts UTF-16 units, so a character outside the basic plane counts as two.
        if (v.size() > maxLength) {
            fail(key);
            return {};
        }
        return v;
    }
    bool flag(const QJsonObject &o, const QString &key)
    {
        // Nothing is converted: 1 or "true" is a mismatch, not a yes.
        return expect(o, key, QJsonValue::Bool).toBool();
    }
    // A finite number from min to max.
    double number(const QJsonObject &o, const QString &key, double min, double max)
    {
        // JSON has one number type, and QJsonValue reports whole numbers as Double too, so 3 and
        // 3.5 both pass the type test.
        return checked(expect(o, key, QJsonValue::Double).toDouble(), key, min, max);
    }
    // A finite number above 0, up to max.
    double positive(const QJsonObject &o, const QString &key, double max)
    {
        // number() lets its lower bound 0 through, so 0 has to be refused separately. If number()
        // failed already it returned 0, and the second fail() changes nothing.
        const double v = number(o, key, 0, max);
        if (!(v > 0))
            fail(key);
        return v;
    }
    // A key that later versions added: documents before it take the fallback.
    double numberOr(const QJsonObject &o, const QString &key, double fallback, double min,
                    double max)
    {
        // The fallback is for an absent key. One that is present with a wrong type or range still
        // fails.
        return o.contains(key) ? number(o, key, min, max) : fallback;
    }
    // A whole number from min to max.
    int integer(const QJsonObject &o, const QString &key, int min, int max)
    {
        return whole(expect(o, key, QJsonValue::Double).toDouble(), key, min, max);
    }
    QPointF pointAt(const QJsonObject &o, const QString &key, const QRectF &within)
    {
        const QList<double> v = numbers(array(o, key, 2), 2, key);
        // numbers() returns an empty list once any error is recorded, even one from an earlier
        // key, so the size must be tested before indexing.
        if (v.size() != 2)
            return {};
        return {checked(v[0], key, within.left(), within.right()),
                checked(v[1], key, within.top(), within.bottom())};
    }
    QList<double> numbers(const QJsonArray &a, qsizetype size, const QString &key)
    {
        QList<double> v;
        // A negative size means that any length will do; intList() uses that, having limited the
        // length through array().
        if (size >= 0 && a.size() != size)
            fail(key);
        for (const QJsonValue &e : a) {
            if (!e.isDouble())
                fail(key);
            // Looks at the shared error and not just at this element, so nothing more is collected
            // from a document that has already failed.
            if (!error.isEmpty())
                return {};
            v.append(e.toDouble());
        }
        return v;
    }
    // Strokes as the pad makes them: at least one, none empty, each point on the
    // pad, at most kMaxSignaturePoints in all.
    QList<InkStroke> strokes(const QJsonObject &o, const QString &key)
    {
        QList<InkStroke> strokes;
        // Counted across all strokes, since the limit holds for the signature as a whole.
        qsizetype points = 0;
        // The point limit also serves for the number of strokes: none may be empty, so there
        // cannot be more strokes than points.
        for (const QJsonValue &v : array(o, key, bounds::kMaxSignaturePoints)) {
            const QJsonArray stroke = v.toArray();
            // Added before the stroke is converted, so a stroke that passes the limit is refused
            // without reading its points.
            points += stroke.size();
            if (!v.isArray() || stroke.isEmpty() || points > bounds::kMaxSignaturePoints) {
                fail(key);
                break;
            }
            InkStroke ink;
            for (const QJsonValue &e : stroke) {
                // An element that is no array converts to an empty one and fails on the count of
                // three.
                const QList<double> c = numbers(e.toArray(), 3, key);
                // Leaves the inner loop only; the error test after it ends the outer one.
                if (c.size() != 3)
                    break;
                ink.append({QPointF(checked(c[0], key, 0, bounds::kSignaturePad.width()),
                                    checked(c[1], key, 0, bounds::kSignaturePad.height())),
                            checked(c[2], key, 0, 1)});
            }
            if (!error.isEmpty())
                break;
            strokes.append(ink);
        }
        // Catches an empty array. After an earlier failure it has no effect, as the first error
        // stays.
        if (strokes.isEmpty())
            fail(key);
        return strokes;
    }
    // A list of at most maxSize whole numbers, each from min to max.
    QList<int> intList(const QJsonObject &o, const QString &key, qsizetype maxSize, int min,
                       int max)
    {
        QList<int> v;
        // -1 because the list may be shorter than maxSize; a caller that needs an exact length
        // must check it, as for buzaiCounts.
        for (double d : numbers(array(o, key, maxSize), -1, key))
            v.append(whole(d, key, min, max));
        return v;
    }
    double checked(double v, const QString &key, double min, double max)
    {
        // Also false for NaN.
        if (!(v >= min && v <= max)) {
            fail(key);
            // The lower bound keeps the value within range for the rest of the reading; the
            // document is refused in the end all the same.
            return min;
        }
        return v;
    }
    int whole(double v, const QString &key, int min, int max)
    {
        // 3.0 passes and 3.5 does not. The range test comes first and is also what makes the
        // conversion to int below well defined.
        if (!(v >= min && v <= max) || v != std::trunc(v)) {
            fail(key);
            return min;
        }
        return int(v);
    }
    void fail(const QString &key)
    {
        // Later failures are often mere consequences of the first, so the first key is the one
        // reported.
        if (error.isEmpty())
            error = u"unexpected value: "_s + key;
    }

private:
    QJsonValue expect(const QJsonObject &o, const QString &key, QJsonValue::Type type)
    {
        // A missing key gives an Undefined value, which matches none of the types asked for, so
        // absent and mistyped are treated alike. The empty value returned converts to an empty
        // object, list or text, to 0 or to false.
        const QJsonValue v = o.value(key);
        if (v.type() != type) {
            fail(key);
            return {};
        }
        return v;
    }
};

} // namespace

QByteArray proposalToJson(const Proposal &p)
{
    // The current format number is written whatever format the proposal was read from, so saving
    // an older document brings it up to date. QJsonObject sorts its keys, so the order here does
    // not show in the file.
    QJsonObject root = {
        {u"format"_s, kProposalFormat},
        {u"changed"_s, p.changed.toString(Qt::ISODateWithMs)},
        {u"registration"_s, registrationJson(p.registration)},
        {u"ceilingHigh"_s, p.ceilingHigh},
        {u"imageLoadMode"_s, p.imageLoadMode},
        {u"screen"_s, screenJson(p.screen)},
        {u"form"_s, formJson(p.form)},
        {u"quotation"_s, quotationJson(p.quotation)},
        {u"scale"_s, scaleJson(p.scale)},
        {u"photo"_s, photoJson(p.photo, p.hasPhoto())},
        {u"room"_s, roomJson(p.room)},
        {u"walls"_s, wallsJson(p.walls)},
        {u"icons"_s, iconsJson(p.icons)},
        {u"ended"_s, p.ended},
        {u"record"_s, recordJson(p.record)},
    };
    // An unsigned proposal's document is as before signatures were kept.
    if (p.signature.isSigned())
        root.insert(u"signature"_s, signatureJson(p.signature));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

ProposalRead proposalFromJson(const QByteArray &json)
{
    using namespace bounds;
    ProposalRead read;
    // Tested before parsing, so an oversized file costs no parsing and no memory for its tree.
    if (json.size() > kMaxDocumentBytes) {
        read.error = u"larger than a proposal document (%1 bytes)"_s.arg(json.size());
        return read;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // A JSON array parses without error, hence the separate test for an object.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        read.error = u"not a proposal document: "_s + parseError.errorString();
        return read;
    }
    const QJsonObject root = doc.object();
    const QJsonValue format = root.value(u"format"_s);
    // The negated comparison refuses 0 and negative numbers; a missing format is no Double and
    // stops here too.
    if (!format.isDouble() || !(format.toDouble() >= 1)) {
        read.error = u"no format version"_s;
        return read;
    }
    // A newer document is refused as a whole, since its keys may mean something unknown here.
    // Older ones go on, and what they lack is handled key by key below.
    if (format.toDouble() > kProposalFormat) {
        read.error = u"written by a newer version (format %1)"_s.arg(format.toDouble());
        return read;
    }

    // p takes whatever the reader returns, defaults after a failure included, and so stays local
    // until the error has been checked.
    Reader r;
    Proposal p;
    p.changed =
        QDateTime::fromString(r.text(root, u"changed"_s, kMaxTimeLength), Qt::ISODateWithMs);
    // The time of change is required: an empty text parses to an invalid time and fails.
    if (!p.changed.isValid())
        r.fail(u"changed"_s);

    const QJsonObject reg = r.object(root, u"registration"_s);
    // The braces fill the members by position, so these reads must keep the order in which the
    // members are declared.
    p.registration = {r.text(reg, u"clientText"_s, kMaxInputLength),
                      r.text(reg, u"companyText"_s, kMaxInputLength),
                      r.text(reg, u"branchText"_s, kMaxInputLength),
                      r.text(reg, u"personText"_s, kMaxInputLength),
                      r.text(reg, u"clientName"_s, kMaxInputLength),
                      r.text(reg, u"kashaName"_s, kMaxInputLength),
                      r.text(reg, u"shitenName"_s, kMaxInputLength),
                      r.text(reg, u"tantoName"_s, kMaxInputLength)};
    p.ceilingHigh = r.flag(root, u"ceilingHigh"_s);
    p.imageLoadMode = r.flag(root, u"imageLoadMode"_s);

    // The screen the user was on: at least one panel, each a known one, once.
    const QJsonObject screen = r.object(root, u"screen"_s);
    // A panel may appear once, so a valid list cannot be longer than the number of known panels.
    const QJsonArray shown = r.array(screen, u"shown"_s, knownPanelCount());
    if (shown.isEmpty())
        r.fail(u"shown"_s);
    for (const QJsonValue &v : shown) {
        // contains() looks at the panels appended so far, which is how a repeated one is caught. A
        // bad entry is still appended, but the recorded error keeps the list from being used.
        if (!v.isString() || !isKnownPanel(v.toString()) || p.screen.shown.contains(v.toString()))
            r.fail(u"shown"_s);
        p.screen.shown.append(v.toString());
    }
    p.screen.tabBarOpen = r.flag(screen, u"tabBarOpen"_s);
    p.screen.activeTab = r.text(screen, u"activeTab"_s, kMaxLabelLength);
    if (!isKnownTab(p.screen.activeTab))
        r.fail(u"activeTab"_s);
    p.screen.estimateTabs = r.flag(screen, u"estimateTabs"_s);
    p.screen.footerX = r.number(screen, u"footerX"_s, kNearStage.left(), kNearStage.right());
    p.screen.keisaiShown = r.flag(screen, u"keisaiShown"_s);
    // The pad's strokes while a signature is being drawn, as the signature's.
    if (screen.contains(u"signatureInk"_s))
        p.screen.signatureInk = r.strokes(screen, u"signatureInk"_s);
    // Documents of the first release have no drafts.
    if (screen.contains(u"drafts"_s)) {
        const QJsonObject drafts = r.object(screen, u"drafts"_s);
        for (auto it = drafts.constBegin(); it != drafts.constEnd(); ++it) {
            // An unknown path fails the document instead of being skipped, as with the drop-downs
            // and buttons below.
            if (!isKnownDraftPath(it.key()))
                r.fail(u"drafts"_s);
            p.screen.drafts.insert(it.key(), r.text(drafts, it.key(), kMaxInputLength));
        }
    }

    // The drop-downs by path: known ones, each row inside its list.
    const QJsonObject form = r.object(root, u"form"_s);
    const QJsonObject picks = r.object(form, u"picks"_s);
    // The error is part of the loop condition, so the continue after a failed entry ends the loop.
    for (auto it = picks.begin(); it != picks.end() && r.error.isEmpty(); ++it) {
        if (!it->isObject() || !isKnownPickPath(it.key())) {
            r.fail(it.key());
            continue;
        }
        const QJsonObject pick = it->toObject();
        // Read before the index because it bounds it: 5 rows allow 0 to 4, and 0 rows allow -1
        // alone.
        const int rows = r.integer(pick, u"rows"_s, 0, kMaxListRows);
        // An empty list has no row chosen (-1).
        const int index = r.integer(pick, u"index"_s, rows > 0 ? 0 : -1, rows - 1);
        p.form.picks.insert(it.key(),
                            {index, rows, r.flag(pick, u"shown"_s), r.flag(pick, u"enabled"_s)});
    }
    const QJsonObject buttons = r.object(form, u"addButtons"_s);
    for (auto it = buttons.begin(); it != buttons.end(); ++it) {
        if (!it->isBool() || !isKnownAddButtonPath(it.key()))
            r.fail(it.key());
        p.form.addButtons.insert(it.key(), it->toBool());
    }
    p.form.pacCounts = r.intList(form, u"pacCounts"_s, kMaxCountEntries, 0, kMaxIcons);
    p.form.fanCounts = r.intList(form, u"fanCounts"_s, kMaxCountEntries, 0, kMaxIcons);
    // 0 is allowed in this list, while the kind of an icon further down starts at 1.
    p.form.fanKinds = r.intList(form, u"fanKinds"_s, kMaxCountEntries, 0, kFanKinds);
    p.form.estimated = r.flag(form, u"estimated"_s);

    const QJsonObject quote = r.object(root, u"quotation"_s);
    const QList<int> buzai = r.intList(
        quote, u"buzaiCounts"_s, qsizetype(p.quotation.buzaiCounts.size()), 0, kBuzaiRows - 1);
    // intList() limits the length only from above, so a shorter list is caught here. std::copy
    // does not check its target, which is why it runs only for equal lengths.
    if (buzai.size() != qsizetype(p.quotation.buzaiCounts.size()))
        r.fail(u"buzaiCounts"_s);
    else
        std::copy(buzai.begin(), buzai.end(), p.quotation.buzaiCounts.begin());
    p.quotation.inverter01 = r.integer(quote, u"inverter01"_s, 0, kInverterRows - 1);
    p.quotation.inverter02 = r.integer(quote, u"inverter02"_s, 0, kInverterRows - 1);

    // The scale: a mode the wizard sets, a unit of 10 m or 1 m with its factor,
    // and a bar of positive length.
    const QJsonObject scale = r.object(root, u"scale"_s);
    // Read as an int from 0 up, so the cast to unsigned cannot wrap.
    p.scale.mode = quint32(r.integer(scale, u"mode"_s, 0, int(kScaleModeRoomSize)));
    // Refused by name, since a range cannot leave out a single value.
    if (p.scale.mode == 3)
        r.fail(u"mode"_s);
    p.scale.num = r.number(scale, u"num"_s, kMinScaleNum, kMaxScaleNum);
    p.scale.base10m = r.number(scale, u"base10m"_s, 1000, 10000);
    p.scale.hosei = quint32(r.integer(scale, u"hosei"_s, 1, 10));
    // The two values are valid only as a pair whose product is 10000. The ranges above would let
    // 5000 with 2 through, which fails here.
    if (!((p.scale.base10m == 10000 && p.scale.hosei == 1) ||
          (p.scale.base10m == 1000 && p.scale.hosei == 10)))
        r.fail(u"base10m"_s);
    p.scale.barX = r.number(scale, u"barX"_s, kNearStage.left(), kNearStage.right());
    p.scale.barWidth = r.positive(scale, u"barWidth"_s, kMaxBarWidth);
    p.scale.barLabel = r.text(scale, u"barLabel"_s, kMaxLabelLength);
    p.scale.barShown = r.flag(scale, u"barShown"_s);
    p.scale.leftBallX = r.number(scale, u"leftBallX"_s, kNearStage.left(), kNearStage.right());
    // The right ball and the 10 mark have their own upper limit, kMaxBarRight, where the left ball
    // and the 0 mark stop at the right edge of kNearStage.
    p.scale.rightBallX = r.number(scale, u"rightBallX"_s, kNearStage.left(), kMaxBarRight);
    p.scale.mark0X = r.number(scale, u"mark0X"_s, kNearStage.left(), kNearStage.right());
    p.scale.mark10X = r.number(scale, u"mark10X"_s, kNearStage.left(), kMaxBarRight);
    p.scale.ballsShown = r.flag(scale, u"ballsShown"_s);
    // 0 while the photo held has not been fitted.
    p.scale.paperFitZoom = r.numberOr(scale, u"paperFitZoom"_s, 0, 0, kMaxLayerScale);

    const QJsonObject photo = r.object(root, u"photo"_s);
    // QRectF takes a width and a height, so twice the limit makes the plane run from minus to plus
    // kMaxPhotoCoordinate.
    const QRectF photoPlane(-kMaxPhotoCoordinate, -kMaxPhotoCoordinate, 2 * kMaxPhotoCoordinate,
                            2 * kMaxPhotoCoordinate);
    // Goes straight into the result, so it may be set although reading fails later; a caller
    // should look at the error first.
    read.wantsPhoto = r.flag(photo, u"present"_s);
    p.photo.fileUrl = r.text(photo, u"fileUrl"_s, kMaxFileUrlLength);
    p.photo.imageScale = r.positive(photo, u"imageScale"_s, kMaxPhotoScale);
    p.photo.holderPos = r.pointAt(photo, u"holderPos"_s, photoPlane);
    // Without a photo the size is an invalid one, -1 x -1.
    const QPointF size = r.pointAt(
        photo, u"layerSize"_s, QRectF(-1, -1, kMaxPhotoCoordinate + 1, kMaxPhotoCoordinate + 1));
    p.photo.layerSize = QSizeF(size.x(), size.y());
    p.photo.layerAnchor = r.pointAt(photo, u"layerAnchor"_s, photoPlane);
    p.photo.layerPos = r.pointAt(photo, u"layerPos"_s, photoPlane);
    p.photo.layerScale = r.positive(photo, u"layerScale"_s, kMaxLayerScale);
    p.photo.layerShown = r.flag(photo, u"layerShown"_s);
    p.photo.unlocked = r.flag(photo, u"unlocked"_s);
    p.photo.maskOpacity = r.number(photo, u"maskOpacity"_s, 0, 1);

    const QJsonObject room = r.object(root, u"room"_s);
    p.room.drawn = r.flag(room, u"drawn"_s);
    p.room.origin = r.pointAt(room, u"origin"_s, kNearStage);
    const QList<double> rect = r.numbers(r.array(room, u"rect"_s, 4), 4, u"rect"_s);
    // After any earlier failure the list is empty and the room keeps its default rectangle.
    if (rect.size() == 4)
        p.room.rect = QRectF(r.checked(rect[0], u"rect"_s, kNearStage.left(), kNearStage.right()),
                             r.checked(rect[1], u"rect"_s, kNearStage.top(), kNearStage.bottom()),
                             r.checked(rect[2], u"rect"_s, 0, kNearStage.width()),
                             r.checked(rect[3], u"rect"_s, 0, kNearStage.height()));
    p.room.areaShown = r.flag(room, u"areaShown"_s);
    p.room.labelsShown = r.flag(room, u"labelsShown"_s);
    p.room.widthLabel = r.text(room, u"widthLabel"_s, kMaxLabelLength);
    p.room.depthLabel = r.text(room, u"depthLabel"_s, kMaxLabelLength);
    p.room.widthLabelY = r.number(room, u"widthLabelY"_s, kNearStage.top(), kNearStage.bottom());
    p.room.depthLabelX = r.number(room, u"depthLabelX"_s, kNearStage.left(), kNearStage.right());

    const QJsonObject walls = r.object(root, u"walls"_s);
    for (const QJsonValue &v : r.array(walls, u"corners"_s, kMaxWallCorners)) {
        // A corner that is no array converts to an empty one and fails on the count of two.
        const QList<double> c = r.numbers(v.toArray(), 2, u"corners"_s);
        if (c.size() != 2)
            break;
        p.walls.corners.append(
            QPointF(r.checked(c[0], u"corners"_s, kNearStage.left(), kNearStage.right()),
                    r.checked(c[1], u"corners"_s, kNearStage.top(), kNearStage.bottom())));
    }
    p.walls.closed = r.flag(walls, u"closed"_s);
    p.walls.drawMode = r.flag(walls, u"drawMode"_s);

    // Ids must be unique because IconIndex maps an id to one position: of two icons sharing an id,
    // a rebuilt index would find only the later.
    QSet<int> ids;
    for (const QJsonValue &v : r.array(root, u"icons"_s, kMaxIcons)) {
        if (!v.isObject()) {
            r.fail(u"icons"_s);
            break;
        }
        const QJsonObject o = v.toObject();
        ProposalIcon icon;
        icon.fan = r.flag(o, u"fan"_s);
        // fan has to be read first, as it decides which upper bound the kind gets.
        icon.kind = r.integer(o, u"kind"_s, 1, icon.fan ? kFanKinds : kPacKinds);
        icon.pos = r.pointAt(o, u"pos"_s, kNearStage);
        icon.rotation = r.integer(o, u"rotation"_s, -180, 180);
        // The range above admits any whole angle from -180 to 180; this narrows it to those in
        // kRotations.
        if (std::find(std::begin(kRotations), std::end(kRotations), icon.rotation) ==
            std::end(kRotations))
            r.fail(u"rotation"_s);
        icon.scale = r.positive(o, u"scale"_s, kMaxIconScale);
        const QList<double> bands = r.numbers(r.array(o, u"bands"_s, 4), 4, u"bands"_s);
        // The reader indexes bands only when all four values arrived; otherwise the icon keeps its
        // defaults.
        if (bands.size() == 4)
            for (std::size_t k = 0; k < icon.bands.size(); ++k)
                icon.bands[k] = r.checked(bands[qsizetype(k)], u"bands"_s, 0, kMaxAirflowLength);
        icon.cutShown = r.flag(o, u"cutShown"_s);
        // Documents of the first release have no ids: the icons are numbered in order.
        icon.id =
            o.contains(u"id"_s) ? r.integer(o, u"id"_s, 1, kMaxIconId) : int(p.icons.size()) + 1;
        // An icon numbered by order can collide too: if the first holds id 2 and the second has
        // none, the second gets 1 + 1 = 2 and the document is refused.
        if (ids.contains(icon.id))
            r.fail(u"id"_s);
        ids.insert(icon.id);
        p.icons.append(icon);
        // Stops at the first bad icon, since the rest of a long list would be read for nothing.
        if (!r.error.isEmpty())
            break;
    }

    // Documents of the first format have no end recorded.
    p.ended = root.contains(u"ended"_s) && r.flag(root, u"ended"_s);

    // Documents before the third format have no record: they were created when
    // last changed, and the library gives them their number.
    if (format.toDouble() >= 3) {
        const QJsonObject record = r.object(root, u"record"_s);
        p.record.number = r.text(record, u"number"_s, kMaxLabelLength);
        if (!p.record.number.isEmpty() && !isProposalNumber(p.record.number))
            r.fail(u"number"_s);
        p.record.revision = r.integer(record, u"revision"_s, 1, kMaxRevision);
        const QString created = r.text(record, u"created"_s, kMaxTimeLength);
        p.record.created = QDateTime::fromString(created, Qt::ISODateWithMs);
        // Empty is accepted because recordJson() writes an invalid time that way; any other text
        // must parse.
        if (!created.isEmpty() && !p.record.created.isValid())
            r.fail(u"created"_s);
        p.record.exported = r.flag(record, u"exported"_s);
        // Written since the export place stands on the tab bar; absent before.
        if (record.contains(u"exportFolder"_s))
            p.record.exportFolder = r.text(record, u"exportFolder"_s, kMaxFileUrlLength);
    } else {
        // The other record fields keep the defaults of a new Proposal.
        p.record.created = p.changed;
    }

    // Documents of proposals never signed have no signature. A signed one holds
    // what the pad makes: points on the pad, at most kMaxSignaturePoints.
    if (root.contains(u"signature"_s)) {
        const QJsonObject signature = r.object(root, u"signature"_s);
        p.signature.signer = r.text(signature, u"signer"_s, kMaxInputLength);
        const QString signedAt = r.text(signature, u"signedAt"_s, kMaxTimeLength);
        p.signature.signedAt = QDateTime::fromString(signedAt, Qt::ISODateWithMs);
        // A signature without a valid time is refused, and strokes() below demands at least one
        // stroke, so a signature that is read has both.
        if (!p.signature.signedAt.isValid())
            r.fail(u"signedAt"_s);
        p.signature.strokes = r.strokes(signature, u"strokes"_s);
    }

    // The one place where the collected errors take effect. Any step added to the reading must
    // come before it, or its failure would go unnoticed.
    if (!r.error.isEmpty()) {
        read.error = r.error;
        return read;
    }
    read.proposal = std::move(p);
    return read;
}

} // namespace zyv
