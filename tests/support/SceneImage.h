// Scenes drawn to an image as the stage draws them, for tests that compare pixels.
#pragma once

#include <QImage>

class QGraphicsScene;

namespace zyvtest {

// The scene's rectangle from the origin to size, smoothed, on white.
QImage renderScene(QGraphicsScene &scene, QSize size);

} // namespace zyvtest
