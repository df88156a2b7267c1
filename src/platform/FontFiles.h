// Which font files a family comes from, as fontconfig matches it.
#pragma once

#include <QString>

namespace zyv {

// A line naming the files the family's regular and bold faces match, with
// their sizes and times, and the versions of the libraries that lay text out:
// equal lines lay a text out alike. Empty where fontconfig matches nothing.
QString fontFilesFingerprint(const QString &family);

} // namespace zyv
