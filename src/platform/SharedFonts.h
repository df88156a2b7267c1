// Font files read through one mapping by every thread. FreeType opens a face
// for each thread that draws text and maps its file anew, so the pages each
// thread reads count once per thread: three copies of Noto Sans CJK (about
// 12 MB each for the two faces) while the export's two workers draw pages.
// The files registered from one mapping of their own are read by every thread
// from that one; the glyphs and their rendering are the same files'.
#pragma once

#include <QString>

namespace zyv {

// Maps the files of family's regular and bold faces once and registers them
// from there. Call it with the application object made, before anything draws
// text (a face opened before keeps its own mapping, and still works). Returns
// how many files are shared; 0 leaves the fonts as they were.
int shareFontFiles(const QString &family);

} // namespace zyv
