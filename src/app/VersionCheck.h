// Rules of the update check: comparing version texts and reading the update descriptor.
#pragma once

#include <QString>

namespace zyv {

// True when latest counts as newer than current. Components are compared as
// texts, code unit by code unit; a greater current component does not end the
// comparison, and a current version with fewer components counts as older.
bool CheckVersion(const QString &current, const QString &latest);

struct UpdateDescriptor
{
    QString versionNumber;
    QString url;   // empty when the descriptor has none
    QString error; // empty when the descriptor was read
    bool ok() const { return error.isEmpty(); }
};

// Reads the descriptor: a root element of any name with exactly one
// versionNumber child and at most one url child, both in no namespace.
UpdateDescriptor readUpdateDescriptor(const QString &body);

} // namespace zyv
