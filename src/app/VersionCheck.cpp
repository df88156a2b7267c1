#include "app/VersionCheck.h"

#include <QStringList>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace zyv {

bool CheckVersion(const QString &current, const QString &latest)
{
    const QStringList now = current.split(u'.');
    const QStringList published = latest.split(u'.');
    for (qsizetype k = 0; k < now.size() && k < published.size(); ++k)
        if (now[k] < published[k])
            return true;
    return now.size() < published.size();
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
