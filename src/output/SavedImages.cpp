#include "output/SavedImages.h"

using namespace Qt::StringLiterals;

namespace zyv {

bool isSavedImageName(const QString &fileName)
{
    const qsizetype dot = fileName.indexOf(u'.');
    if (dot < 0)
        return false;
    const QString extension = fileName.mid(dot + 1).toUpper();
    return extension == u"JPG"_s || extension == u"JPEG"_s || extension == u"PNG"_s ||
           extension == u"GIF"_s;
}

QStringList savedImageNames(const QStringList &entries)
{
    QStringList names;
    for (const QString &entry : entries)
        if (isSavedImageName(entry))
            names.append(entry);
    return names;
}

QString clientNameFromFile(const QString &fileName)
{
    const qsizetype mark = fileName.indexOf(u'様');
    return mark < 0 ? fileName : fileName.left(mark);
}

} // namespace zyv
