// Reading a plan photo at a size that suits the display and its zoom, turned
// upright by its orientation, off the user-interface thread.
#pragma once

#include "model/PhotoView.h"

#include <QImage>
#include <QString>

#include <functional>

class QObject;

namespace zyv {

struct DecodedPhoto
{
    QImage image;      // null when the file could not be read
    QSize naturalSize; // the photo as seen, at full size
};

// Reads in the calling thread.
DecodedPhoto readPhoto(const QString &path, double maxZoom = kPhotoMaxSharpZoom);

// A small picture of an image for choosing it: upright, at most box in size
// (never enlarged), read at that size. Null when the file cannot be read.
QImage readThumbnail(const QString &path, QSize box);
// Reads a thumbnail in a worker; done runs later in context's thread, unless
// context is gone by then.
void decodeThumbnail(const QString &path, QSize box, QObject *context,
                     std::function<void(QImage)> done);

// Reads in a worker; done runs later in context's thread, unless context is
// gone by then.
void decodePhoto(const QString &path, QObject *context, std::function<void(DecodedPhoto)> done);

} // namespace zyv
