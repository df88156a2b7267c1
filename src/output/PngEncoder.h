// A PNG encoder for the exported pages: RGB, eight bits a channel, rows filtered
// as libpng does, compressed with libdeflate, which gives the bytes of zlib's
// default level in a fraction of its time.
#pragma once

#include <QByteArray>
#include <QImage>

namespace zyv {

// The image's pixels as a PNG file (alpha dropped); empty if it cannot be encoded.
// The image is taken by value: a page handed over (moved) is freed before its
// rows are compressed.
// level: libdeflate's compression level, 1 (fastest) to 12. filters: 5 tries all
// five filters on each row and keeps the best, 2 tries Sub and Up, 1 uses Paeth.
QByteArray encodePagePng(QImage image, int level = 6, int filters = 5);

} // namespace zyv
