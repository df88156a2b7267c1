/*
 * Asks fontconfig which file and face it picks for a family, and builds a text line to compare
 * font setups by. fontFilesFingerprint does this for the regular and the bold weight and puts the
 * Qt and fontconfig versions in front; if either weight has no file, the result is empty.
 */
#include "platform/FontFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringList>

#include <fontconfig/fontconfig.h>

using namespace Qt::StringLiterals;

namespace zyv {

MatchedFace matchedFace(const QString &family, int weight)
{
    const QByteArray name = family.toUtf8();
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    // Both substitutions must come before FcFontMatch, which expects a pattern with the
    // configuration's rules and the defaults filled in.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    MatchedFace face;
    if (!match)
        return face;
    // These strings belong to match, so they are copied into face before match is destroyed.
    FcChar8 *matchedFamily = nullptr;
    FcChar8 *file = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch)
        face.family = QString::fromUtf8(reinterpret_cast<const char *>(matchedFamily));
    // The path is set only when the index was read too, so a face with a path has a valid index.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetInteger(match, FC_INDEX, 0, &face.index) == FcResultMatch)
        face.path = reinterpret_cast<const char *>(file);
    FcPatternDestroy(match);
    return face;
}

namespace {

// The file and face the family's face of this weight comes from, with its size and time.
QString matchedFile(const QString &family, int weight)
{
    const MatchedFace face = matchedFace(family, weight);
    if (face.path.isEmpty())
        return {};
    const QString path = QString::fromUtf8(face.path);
    const QFileInfo info(path);
    // Face 2 of /f/a.ttc, with 1000 bytes and changed at 5000 ms, gives "/f/a.ttc#2 1000 5000".
    return path + u'#' + QString::number(face.index) + u' ' + QString::number(info.size()) + u' ' +
           QString::number(info.lastModified().toMSecsSinceEpoch());
}

} // namespace

QString fontFilesFingerprint(const QString &family)
{
    const QString regular = matchedFile(family, FC_WEIGHT_REGULAR);
    const QString bold = matchedFile(family, FC_WEIGHT_BOLD);
    if (regular.isEmpty() || bold.isEmpty())
        return {};
    return QStringList{u"Qt "_s + QString::fromLatin1(qVersion()),
                       u"fontconfig "_s + QString::number(FcGetVersion()), regular, bold}
        .join(u" | ");
}

} // namespace zyv
