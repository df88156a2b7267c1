#include "output/SavedImages.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace zyv {

bool isSavedImageName(const QString &fileName)
{
    const qsizetype dot = fileName.indexOf(u'.');
    const QString extension = fileName.mid(dot + 1).toUpper();
    return extension == u"JPG"_s || extension == u"JPEG"_s || extension == u"PNG"_s ||
           extension == u"GIF"_s;
}

QStringList savedImageNames(const QStringList &fileNames)
{
    QStringList names;
    for (const QString &name : fileNames)
        if (isSavedImageName(name))
            names.append(name);
    return names;
}

QStringList fileNamesIn(const QString &folder)
{
    // A link to a folder is a folder here too.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
}

QString clientNameFromFile(const QString &fileName)
{
    const qsizetype mark = fileName.indexOf(u'様');
    return mark < 0 ? fileName : fileName.left(mark);
}

} // namespace zyv
