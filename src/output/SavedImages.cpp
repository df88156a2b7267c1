/*
 * Decides from file names which images can be reopened, where they are looked for, and how they
 * are labelled and ordered. savedImageFolders gives the folders and fileNamesIn their contents;
 * savedImageEntries then filters the names, drops exported sheets, and marks those found in more
 * than one folder. newestFirst works on dates alone and returns positions, leaving the caller's
 * lists as they are. The functions keep no state between calls.
 */
#include "output/SavedImages.h"

#include "model/ExportNames.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace zyv {

bool isSavedImageName(const QString &fileName)
{
    // Without a dot indexOf gives -1, so mid(0) takes the whole name as the extension; that is why
    // a file called "png" passes.
    const qsizetype dot = fileName.indexOf(u'.');
    const QString extension = fileName.mid(dot + 1).toUpper();
    return extension == u"JPG"_s || extension == u"JPEG"_s || extension == u"PNG"_s ||
           extension == u"GIF"_s;
}

bool isExportedSheetName(const QString &fileName)
{
    // The endings come from the export's own naming functions, so they follow a change made there.
    // For the photo, the case name used without a customer is cut off the front, which leaves the
    // ending alone.
    QStringList suffixes;
    for (const ExportPage &page : exportPages(false))
        if (!page.suffix.startsWith(u"_02_"_s) && !page.suffix.startsWith(u"_07_"_s))
            suffixes.append(page.suffix);
    // The photo of the document's copy: the drawing page shows it already.
    suffixes.append(exportPhotoName({}).sliced(exportCaseName({}).size()));
    for (const QString &suffix : std::as_const(suffixes)) {
        if (!fileName.endsWith(suffix))
            continue;
        // What the export puts before the suffix: exportCaseName's "<name>様" or "案件名なし".
        const QString caseName = fileName.chopped(suffix.size());
        // The ending alone is not enough. "A様_01_表紙.png" leaves "A様" and is a sheet, but
        // "様_01_表紙.png" leaves a single character with no customer before it and stays listable.
        if (caseName == exportCaseName({}) || (caseName.size() > 1 && caseName.endsWith(u'様')))
            return true;
    }
    return false;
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

// "A様_02.png" gives "A", and a name that begins with "様" gives an empty string.
QString clientNameFromFile(const QString &fileName)
{
    const qsizetype mark = fileName.indexOf(u'様');
    return mark < 0 ? fileName : fileName.left(mark);
}

namespace {

// canonicalFilePath follows links but is empty for a path that does not exist; the cleaned path
// stands in then, so that missing folders can still be compared.
QString resolved(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

} // namespace

QStringList savedImageFolders(const QString &home, const QString &desktopDownload)
{
    const QString download = QDir(home).filePath(u"Download"_s);
    QStringList folders{download};
    if (desktopDownload.isEmpty())
        return folders;
    const QString other = resolved(desktopDownload);
    // Only the comparison uses the resolved paths. The folder is returned under its own name, with
    // its links kept.
    if (other != resolved(download) && other != resolved(home))
        folders.append(QDir::cleanPath(desktopDownload));
    return folders;
}

QString folderLabel(const QString &home, const QString &folder)
{
    // With the home "/home/u", "/home/u/Download" becomes "Download", while "/mnt/x" becomes
    // "../../mnt/x" and is therefore shown as its whole path. The check for an absolute path
    // covers folders that have no relative one, as on another Windows drive.
    const QString relative = QDir(home).relativeFilePath(folder);
    return relative.startsWith(u".."_s) || QDir::isAbsolutePath(relative)
               ? QDir::toNativeSeparators(QDir::cleanPath(folder))
               : relative;
}

QList<SavedImageEntry> savedImageEntries(const QStringList &folders,
                                         const QList<QStringList> &fileNames)
{
    QList<SavedImageEntry> entries;
    QHash<QString, int> folderCount;
    // Folders and name lists are paired by index; what the longer list has beyond the shorter is
    // ignored.
    for (qsizetype f = 0; f < folders.size() && f < fileNames.size(); ++f) {
        // Counts a name once per folder, so that a name repeated within one folder does not pass
        // for one shared between folders.
        QSet<QString> seen;
        for (const QString &name : savedImageNames(fileNames[f])) {
            if (isExportedSheetName(name))
                continue;
            entries.append({name, QDir(folders[f]).filePath(name), int(f), false});
            if (!seen.contains(name)) {
                seen.insert(name);
                ++folderCount[name];
            }
        }
    }
    // Needs a second pass, since an entry of the first folder cannot know what the later folders
    // hold.
    for (SavedImageEntry &entry : entries)
        entry.sharedName = folderCount.value(entry.name) > 1;
    return entries;
}

QList<int> newestFirst(const QList<QDateTime> &modified)
{
    // Sorts positions instead of dates: times of 10:00, 12:00 and 10:00 give 1, 0, 2, the equal
    // ones keeping their order.
    QList<int> order(modified.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&modified](int a, int b) { return modified[a] > modified[b]; });
    return order;
}

} // namespace zyv
