/*
 * Builds the picker's list of stored images in three steps that the caller chains:
 * photoPickerFolders turns places into folders, listPickerFiles reads their entries, and
 * pickerPhotos filters, sorts and cuts the result. Only the middle step reads the disk; the others
 * work on the values they are given.
 */
#include "plan/PhotoPickerList.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zyv {

QStringList photoPickerFolders(const PickerPlaces &places)
{
    const QStringList candidates = {
        places.pictures,
        places.home.isEmpty() ? QString() : QDir(places.home).filePath(u"Download"_s),
        places.home,
    };
    QStringList folders;
    for (const QString &folder : candidates) {
        // An empty path would mean the current directory to QDir, so it must not get into the
        // list.
        if (folder.isEmpty())
            continue;
        // Cleaned before comparing, so that "/home/a/Pictures/" and "/home/a/Pictures" count as
        // one folder; the first place it appears keeps its rank.
        const QString clean = QDir::cleanPath(folder);
        if (!folders.contains(clean))
            folders.append(clean);
    }
    return folders;
}

bool isPickerImageName(const QString &fileName)
{
    // The last dot decides: "plan.png.bak" is refused, and so is a name without a dot.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    const QString suffix = fileName.mid(dot + 1).toLower();
    return suffix == u"jpg" || suffix == u"jpeg" || suffix == u"png" || suffix == u"gif";
}

QList<PickerFile> pickerPhotos(const QList<PickerFile> &files, qsizetype limit)
{
    QList<PickerFile> photos;
    QSet<QString> seen;
    for (const PickerFile &file : files) {
        if (!isPickerImageName(QFileInfo(file.path).fileName()) || seen.contains(file.path))
            continue;
        seen.insert(file.path);
        photos.append(file);
    }
    // The path breaks the last tie. As paths are unique here, the order is the same on each run
    // although std::sort is not stable.
    std::sort(photos.begin(), photos.end(), [](const PickerFile &a, const PickerFile &b) {
        if (a.modified != b.modified)
            return a.modified > b.modified;
        const QString nameA = QFileInfo(a.path).fileName(), nameB = QFileInfo(b.path).fileName();
        if (nameA != nameB)
            return nameA < nameB;
        return a.path < b.path;
    });
    // Cut after sorting, so the oldest go: of 250 photos with a limit of 200, the 50 oldest are
    // dropped. A negative limit gives an empty list.
    if (photos.size() > limit)
        photos.resize(std::max<qsizetype>(limit, 0));
    return photos;
}

QList<PickerFile> listPickerFiles(const QStringList &folders)
{
    QList<PickerFile> files;
    for (const QString &folder : folders) {
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::NoSort);
        for (const QFileInfo &entry : entries)
            files.append({entry.absoluteFilePath(), entry.lastModified()});
    }
    return files;
}

} // namespace zyv
