// The application's first frame: the started stage on its cover, rendered at
// build time, so that the window shows the cover before the stage is built
// (app/Launch.h).
#pragma once

#include <QImage>

namespace zyv {

// The frame as a 1280 x 752 image over the built-in data; null if the build
// left none.
QImage startFrame();

} // namespace zyv
