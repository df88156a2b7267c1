// Which files of the download folder can be reopened as a plan, and the
// customer's name that a file name gives back.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace zyv {

// The part after the first "." (the whole name when it has none), in upper
// case, must be JPG, JPEG, PNG or GIF: "scan.old.png" is not listed, while
// ".png", "png" and "GIF" are.
bool isSavedImageName(const QString &fileName);

// An exported page of this application that is not a drawing: the cover, the
// season, annual and quotation pages ("<case>_01_表紙.png" and so on). The plan
// page (_02_) and the drawing page (_07_) are drawings and stay listable. The
// photo beside the document's copy ("<case>_提案書_写真.jpg") is left out too:
// the drawing page holds it.
bool isExportedSheetName(const QString &fileName);

// The listable names among the names of files, in the order given.
QStringList savedImageNames(const QStringList &fileNames);

// The names of the files in a folder, hidden ones included, folders left out,
// in the file system's order; nothing when the folder is missing or unreadable.
QStringList fileNamesIn(const QString &folder);

// The name up to its first "様" (the export writes "<customer>様_..."); a
// name without one is taken whole, extension included.
QString clientNameFromFile(const QString &fileName);

// The folders whose images can be reopened, in the order listed: "Download"
// in the home folder, then the desktop's own download folder (~/Downloads,
// ~/ダウンロード) where that is another folder. A desktop folder that is the
// home folder itself stands for none. Links are followed in the comparison.
QStringList savedImageFolders(const QString &home, const QString &desktopDownload);

// A folder as the screens name it: its path below the home folder
// ("Download", "Downloads"), or its whole path when it lies elsewhere.
QString folderLabel(const QString &home, const QString &folder);

struct SavedImageEntry
{
    QString name; // the file's name, extension included
    QString path; // the file in its own folder
    int folder = 0;
    // Another of the folders holds a file of the same name.
    bool sharedName = false;

    bool operator==(const SavedImageEntry &) const = default;
};

// The listable files of each folder (names given folder by folder, in the
// file system's order), folder after folder; exported sheets are left out.
QList<SavedImageEntry> savedImageEntries(const QStringList &folders,
                                         const QList<QStringList> &fileNames);

// The order to show files in by their modification times: the newest first,
// files of the same time in the order given.
QList<int> newestFirst(const QList<QDateTime> &modified);

} // namespace zyv
