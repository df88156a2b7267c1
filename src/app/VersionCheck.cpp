/*
 * Decides whether a published version is newer, and pulls that version and its link out of an XML
 * text, refusing malformed or oversized input. CheckVersion walks two dotted texts component by
 * component. readUpdateDescriptor makes one pass over the tokens; its state is a depth counter and
 * a pointer to the field being filled. At the DTD it asks entityExpansionBound how much the
 * declared entities could add, so that a large expansion is refused before the elements are read.
 */
#include "app/VersionCheck.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

bool isNumber(QStringView text)
{
    // An empty component, as in "1..2", is no number and so compares as text.
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// "007" gives "7" and "000" gives an empty view, which makes zero the shortest number.
QStringView withoutLeadingZeros(QStringView digits)
{
    qsizetype first = 0;
    while (first < digits.size() && digits[first] == u'0')
        ++first;
    return digits.mid(first);
}

// Numbers of any length by value, anything else by code unit.
int compareComponents(QStringView a, QStringView b)
{
    if (isNumber(a) && isNumber(b)) {
        a = withoutLeadingZeros(a);
        b = withoutLeadingZeros(b);
        // Without leading zeros the longer number is the larger: "10" beats "9" by length alone.
        // Equal lengths fall through to the text comparison, where digit order is numeric order,
        // so nothing is converted and nothing can overflow.
        if (a.size() != b.size())
            return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b);
}

} // namespace

bool CheckVersion(const QString &current, const QString &latest)
{
    const QStringList now = current.split(u'.');
    const QStringList published = latest.split(u'.');
    const qsizetype shared = std::min(now.size(), published.size());
    for (qsizetype k = 0; k < shared; ++k)
        if (const int order = compareComponents(now[k], published[k]); order != 0)
            return order < 0;
    // 1.0 and 1.0.0 are the same version.
    for (qsizetype k = shared; k < published.size(); ++k)
        if (!isNumber(published[k]) || !withoutLeadingZeros(published[k]).isEmpty())
            return true;
    // Extra components of current do not matter: 1.0.1 against a published 1.0 ends here.
    return false;
}

namespace {

bool isNameChar(QChar c)
{
    // Code units from 0x80 up count as well, so surrogate pairs do not cut a name short.
    return c.isLetterOrNumber() || c == u'_' || c == u':' || c == u'-' || c == u'.' ||
           c.unicode() >= 0x80;
}

// The names of the "&name;" references in a text, in order ("&#65;" is none).
QList<QStringView> entityReferences(QStringView text)
{
    QList<QStringView> names;
    // The search resumes right after each "&", so "&a&b;" still yields b.
    for (qsizetype at = text.indexOf(u'&'); at >= 0; at = text.indexOf(u'&', at + 1)) {
        qsizetype end = at + 1;
        while (end < text.size() && isNameChar(text[end]))
            ++end;
        if (end > at + 1 && end < text.size() && text[end] == u';')
            names.append(text.mid(at + 1, end - at - 1));
    }
    return names;
}

// The most characters that the entities declared in the document can add when
// the reader expands them: every reference in the body counted at the full
// length of its entity, nested references included. Saturates at cap; a cycle
// counts as the cap. Computed without recursion.
qint64 entityExpansionBound(const QString &body, const QXmlStreamEntityDeclarations &declared,
                            qint64 cap)
{
    QHash<QStringView, QStringView> values;
    // An external entity has no replacement text in its declaration, so it is left out.
    for (const QXmlStreamEntityDeclaration &d : declared)
        if (d.systemId().isEmpty() && d.publicId().isEmpty())
            values.insert(d.name(), d.value());
    if (values.isEmpty())
        return 0;

    QHash<QStringView, qint64> length; // finished entities
    QSet<QStringView> open;            // entities on the walk
    // Walks the entities depth first on its own stack. A sum starts at the length of the entity's
    // raw value, so the references' own characters count too: with a = "xy" and b = "&a;&a;", b
    // comes to 6 + 2 + 2 = 10, though it expands to 4.
    const auto lengthOf = [&](QStringView root) -> qint64 {
        struct Frame
        {
            QStringView name;
            QList<QStringView> refs;
            qsizetype next = 0;
            qint64 sum = 0;
        };
        QList<Frame> stack;
        const auto push = [&](QStringView name) {
            const QStringView value = values.value(name);
            stack.append({name, entityReferences(value), 0, value.size()});
            open.insert(name);
        };
        push(root);
        while (!stack.isEmpty()) {
            Frame &top = stack.last();
            if (top.next == top.refs.size()) {
                length.insert(top.name, std::min(top.sum, cap));
                open.remove(top.name);
                // Copied out first, because top refers to the frame that removeLast destroys.
                const qint64 done = std::min(top.sum, cap);
                stack.removeLast();
                if (!stack.isEmpty())
                    stack.last().sum = std::min(stack.last().sum + done, cap);
                continue;
            }
            const QStringView ref = top.refs[top.next++];
            if (!values.contains(ref))
                continue;
            // A name still open contains itself. The names left in open are not looked at again,
            // since the total then reaches cap and the outer loop stops.
            if (open.contains(ref))
                return cap;
            // A finished entity is not walked again, so a chain of entities that each double the
            // one before costs one visit per entity.
            if (const auto known = length.constFind(ref); known != length.cend())
                top.sum = std::min(top.sum + *known, cap);
            else
                push(ref);
        }
        return length.value(root);
    };

    qint64 total = 0;
    // The body includes the DTD, so references inside entity values are counted here as well.
    for (QStringView ref : entityReferences(body)) {
        if (!values.contains(ref))
            continue;
        const auto known = length.constFind(ref);
        total = std::min(total + (known != length.cend() ? *known : lengthOf(ref)), cap);
        if (total >= cap)
            break;
    }
    return total;
}

} // namespace

UpdateDescriptor readUpdateDescriptor(const QString &body)
{
    UpdateDescriptor result;
    QXmlStreamReader xml(body);
    int versions = 0;
    int urls = 0;
    bool versionInNamespace = false;
    int depth = 0;
    // The depth-2 child whose text is being gathered (with its descendants'),
    // and the most characters that text may hold.
    QString *gathering = nullptr;
    qsizetype limit = 0;
    QString ignoredUrl;
    // Clears what was read so far, so a refused descriptor carries no version or link beside its
    // error.
    const auto refuse = [&](const QString &why) {
        result = {};
        result.error = why;
        return result;
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        switch (token) {
        // The cap is one above the limit, so a bound of exactly 1048576 passes and a saturated one
        // is refused.
        case QXmlStreamReader::DTD:
            // The reader expands each entity whole, before any text is seen:
            // what they could add is bounded before the text is read.
            if (entityExpansionBound(body, xml.entityDeclarations(), kMaxExpandedText + 1) >
                kMaxExpandedText)
                return refuse(
                    u"entities expand to more than %1 characters"_s.arg(kMaxExpandedText));
            break;
        case QXmlStreamReader::StartElement: {
            if (++depth > kMaxDescriptorDepth)
                return refuse(u"nested deeper than %1 levels"_s.arg(kMaxDescriptorDepth));
            if (depth != 2)
                break;
            const QStringView name = xml.name();
            if (name != u"versionNumber"_s && name != u"url"_s)
                break;
            // Only elements in no namespace count; one in a namespace is another element.
            if (!xml.namespaceUri().isEmpty()) {
                // Remembered only to give a more exact error if no plain versionNumber turns up.
                versionInNamespace = versionInNamespace || name == u"versionNumber"_s;
                break;
            }
            if (name == u"versionNumber"_s) {
                ++versions;
                result.versionNumber.clear();
                gathering = &result.versionNumber;
                limit = kMaxVersionLength;
            } else {
                // The first url counts; the text of later ones goes to ignoredUrl but is held to
                // the same limit.
                gathering = urls++ == 0 ? &result.url : &ignoredUrl;
                gathering->clear();
                limit = kMaxUrlLength;
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // The depth tested is that of the element being closed, so the end of a nested
            // descendant leaves the gathering on.
            if (depth-- == 2 && gathering) {
                *gathering = gathering->trimmed();
                gathering = nullptr;
            }
            break;
        case QXmlStreamReader::Characters:
            if (!gathering)
                break;
            // One text may arrive in several pieces, so the sum is checked before each append.
            // Surrounding blanks count, as trimming waits for the end tag.
            if (gathering->size() + xml.text().size() > limit)
                return refuse(u"%1 longer than %2 characters"_s.arg(
                    gathering == &result.versionNumber ? u"versionNumber"_s : u"url"_s,
                    QString::number(limit)));
            gathering->append(xml.text());
            break;
        default:
            break;
        }
    }
    // A parse error also ends the loop, so it is tested before the counts, which may be
    // incomplete.
    if (xml.hasError())
        return refuse(u"not well-formed: %1 (line %2, column %3)"_s.arg(xml.errorString())
                          .arg(xml.lineNumber())
                          .arg(xml.columnNumber()));
    if (versions == 0 && versionInNamespace)
        return refuse(u"versionNumber is in a namespace"_s);
    if (versions == 0)
        return refuse(u"no versionNumber"_s);
    if (versions > 1)
        return refuse(u"%1 versionNumber elements"_s.arg(versions));
    return result;
}

} // namespace zyv
