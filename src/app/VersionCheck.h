// Rules of the update check: comparing version texts and reading the update descriptor.
#pragma once

#include <QString>

namespace zyv {

// True when latest counts as newer than current. Both are split at "."; the
// first position where they differ decides. Two components that are both runs
// of ASCII digits compare as numbers of any length (leading zeros do not count),
// any other pair as texts, code unit by code unit. When all shared positions are
// equal, latest is newer only if an extra component of its is not a zero number.
bool CheckVersion(const QString &current, const QString &latest);

struct UpdateDescriptor
{
    QString versionNumber;
    QString url;   // empty when the descriptor has none
    QString error; // empty when the descriptor was read
    bool ok() const { return error.isEmpty(); }
};

// Bounds on what a descriptor may hold; a reply past one of them is refused.
inline constexpr int kMaxDescriptorDepth = 64;   // levels of nested elements
inline constexpr int kMaxVersionLength = 64;     // characters of versionNumber
inline constexpr int kMaxUrlLength = 2048;       // characters of url
inline constexpr int kMaxExpandedText = 1 << 20; // characters its entities may add

// Reads the descriptor: a root element of any name with exactly one
// versionNumber child and at most one url child, both in no namespace. Their
// texts (with their descendants' texts) are gathered without recursion and
// counted as the reader streams them, entities expanded.
UpdateDescriptor readUpdateDescriptor(const QString &body);

} // namespace zyv
