// A PNG encoder for the exported pages: RGB, eight bits a channel, rows filtered
// as libpng does, compressed with libdeflate, which gives the bytes of zlib's
// default level in a fraction of its time.
#pragma once

#include <QByteArray>
#include <QImage>

namespace zyv {

// The image's pixels as a PNG file (alpha dropped); empty if it cannot be encoded.
// The image is taken by value: a page handed over (moved) holds its own filtered
// rows while they are compressed, so that no second page-sized buffer is made;
// one still shared with the caller is copied first and stays as it was.
// level: libdeflate's compression level, 1 (fastest) to 12, or kPngLevelByContent.
// filters: 5 tries all five filters on each row and keeps the best, 2 tries Sub
// and Up, 1 uses Paeth.
QByteArray encodePagePng(QImage image, int level = 6, int filters = 5);

// The level that pageDeflateLevel picks from the filtered rows.
inline constexpr int kPngLevelByContent = -1;

// libdeflate's faster level for rows filtered to this share of zero bytes:
// level 1 hashes every position and is the faster one on a photo's grain;
// level 2's chains pass over the long zero runs of a flat page in about half
// of level 1's time, for slightly fewer bytes.
int pageDeflateLevel(double zeroShare);

} // namespace zyv
