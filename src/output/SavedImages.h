// Which files of the download folder can be reopened as a plan, and the
// customer's name that a file name gives back.
#pragma once

#include <QString>
#include <QStringList>

namespace zyv {

// The part after the first "." (the whole name when it has none), in upper
// case, must be JPG, JPEG, PNG or GIF: "scan.old.png" is not listed, while
// ".png", "png" and "GIF" are.
bool isSavedImageName(const QString &fileName);

// The listable names among the names of files, in the order given.
QStringList savedImageNames(const QStringList &fileNames);

// The names of the files in a folder, hidden ones included, folders left out,
// in the file system's order; nothing when the folder is missing or unreadable.
QStringList fileNamesIn(const QString &folder);

// The name up to its first "様" (the export writes "<customer>様_..."); a
// name without one is taken whole, extension included.
QString clientNameFromFile(const QString &fileName);

} // namespace zyv
