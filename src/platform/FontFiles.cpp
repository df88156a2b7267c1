#include "platform/FontFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <fontconfig/fontconfig.h>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// The file and face the family's face of this weight comes from, with its size and time.
QString matchedFile(const QByteArray &family, int weight)
{
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return {};
    QString line;
    FcChar8 *file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        const QString path = QString::fromUtf8(reinterpret_cast<const char *>(file));
        const QFileInfo info(path);
        line = path + u'#' + QString::number(index) + u' ' + QString::number(info.size()) + u' ' +
               QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    FcPatternDestroy(match);
    return line;
}

} // namespace

QString fontFilesFingerprint(const QString &family)
{
    const QByteArray name = family.toUtf8();
    const QString regular = matchedFile(name, FC_WEIGHT_REGULAR);
    const QString bold = matchedFile(name, FC_WEIGHT_BOLD);
    if (regular.isEmpty() || bold.isEmpty())
        return {};
    return QStringList{u"Qt "_s + QString::fromLatin1(qVersion()),
                       u"fontconfig "_s + QString::number(FcGetVersion()), regular, bold}
        .join(u" | ");
}

} // namespace zyv
