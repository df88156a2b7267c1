// Which files of the download folder can be reopened as a plan, and the
// customer's name that a file name gives back.
#pragma once

#include <QString>
#include <QStringList>

namespace zyv {

// The part after the first "." must be JPG, JPEG, PNG or GIF in any case:
// "scan.old.png" is not listed, nor a name without a ".".
bool isSavedImageName(const QString &fileName);

// The listable names, in the order given.
QStringList savedImageNames(const QStringList &entries);

// The name up to its first "様" (the export writes "<customer>様_..."); a
// name without one is taken whole, extension included.
QString clientNameFromFile(const QString &fileName);

} // namespace zyv
