// Which stored images the photo picker offers, from which folders, in which
// order: plain values, so the rules can be tested without a stage.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace zyv {

// The places the picker looks in. A new folder is a field here and a line in
// photoPickerFolders.
struct PickerPlaces
{
    QString home;     // the user's home folder
    QString pictures; // the desktop's pictures folder
};

// The folders to list, in this order: pictures, the download folder under the
// home folder (the one saved images are reopened from), the home folder
// itself. Empty places are left out and each folder is listed once.
QStringList photoPickerFolders(const PickerPlaces &places);

struct PickerFile
{
    QString path;
    QDateTime modified;
    friend bool operator==(const PickerFile &, const PickerFile &) = default;
};

// A JPEG, PNG or GIF by its last suffix, in any case: "plan.JPG", "scan.old.png".
bool isPickerImageName(const QString &fileName);

// The images among files, each path once, newest first; files of the same
// time by name, then by path. At most limit of them.
QList<PickerFile> pickerPhotos(const QList<PickerFile> &files, qsizetype limit);

// The files directly in the folders (no subfolders, no hidden files), with
// their modification times; a missing or unreadable folder gives nothing.
QList<PickerFile> listPickerFiles(const QStringList &folders);

} // namespace zyv
