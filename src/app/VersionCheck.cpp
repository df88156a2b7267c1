#include "app/VersionCheck.h"

#include <QStringList>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

bool isNumber(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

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
    return false;
}

UpdateDescriptor readUpdateDescriptor(const QString &body)
{
    UpdateDescriptor result;
    QXmlStreamReader xml(body);
    int versions = 0;
    int urls = 0;
    bool versionInNamespace = false;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (depth != 2)
            continue;
        const QString name = xml.name().toString();
        if (name != u"versionNumber"_s && name != u"url"_s)
            continue;
        // Only elements in no namespace count; one in a namespace is another element.
        if (!xml.namespaceUri().isEmpty()) {
            versionInNamespace = versionInNamespace || name == u"versionNumber"_s;
            continue;
        }
        // Reading the text consumes the end element.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        --depth;
        if (name == u"versionNumber"_s) {
            ++versions;
            result.versionNumber = text;
        } else if (urls++ == 0) {
            result.url = text;
        }
    }
    if (xml.hasError())
        result.error = u"not well-formed: %1 (line %2, column %3)"_s.arg(xml.errorString())
                           .arg(xml.lineNumber())
                           .arg(xml.columnNumber());
    else if (versions == 0 && versionInNamespace)
        result.error = u"versionNumber is in a namespace"_s;
    else if (versions == 0)
        result.error = u"no versionNumber"_s;
    else if (versions > 1)
        result.error = u"%1 versionNumber elements"_s.arg(versions);
    return result;
}

} // namespace zyv
