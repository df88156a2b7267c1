// How far below its top a window text's ink ends. Laying the bodies out takes
// the font engines, so every known window text can be laid out once ahead, on
// another thread; the stage then takes the heights from there.
#pragma once

#include "design/Screens.h"

namespace zyv::design {

// The title's box, or the body as it is laid out in its box plus the title's band.
qreal windowTextHeight(const WindowText &text);

// Lays out every text of windowTexts(), also as it names the given image
// folders, on any thread, once; windowTextHeight called meanwhile waits for it
// and takes the result. Texts it did not meet are laid out where they are
// asked for.
void layOutWindowTextsAhead(const QStringList &imageFolders = {});

} // namespace zyv::design
