// How far below its top a window text's ink ends. Laying the bodies out takes
// the font engines, so every known window text can be laid out once ahead, on
// another thread; the stage then takes the heights from there.
#pragma once

#include "design/Screens.h"

#include <QHash>

#include <optional>

namespace zyv::design {

// The title's box, or the body as it is laid out in its box plus the title's band.
qreal windowTextHeight(const WindowText &text);

// Lays out every text of windowTexts(), also as it names the given image
// folders, on any thread, once; windowTextHeight called meanwhile waits for it
// and takes the result. Texts it did not meet are laid out where they are
// asked for. With a cache file, the heights an earlier start laid out with the
// same font files are read from there instead (laying them out takes the
// glyphs of every text), and heights laid out here are written there.
void layOutWindowTextsAhead(const QStringList &imageFolders = {}, const QString &cacheFile = {});

// The cache file's heights by text, where it holds them for these font files.
std::optional<QHash<QString, qreal>> readWindowTextHeights(const QString &file,
                                                           const QString &fingerprint);
// Writes them there; false where the file could not be written.
bool writeWindowTextHeights(const QString &file, const QString &fingerprint,
                            const QHash<QString, qreal> &heights);

} // namespace zyv::design
