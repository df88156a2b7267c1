#include "output/PngEncoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace zyv {

namespace {

void putBigEndian(QByteArray &out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void putChunk(QByteArray &out, const char type[4], const uint8_t *data, size_t size)
{
    putBigEndian(out, quint32(size));
    const qsizetype start = out.size();
    out.append(type, 4);
    if (size)
        out.append(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto *from = reinterpret_cast<const uint8_t *>(out.constData() + start);
    putBigEndian(out, libdeflate_crc32(0, from, size_t(out.size() - start)));
}

constexpr size_t kBpp = 3;

// Sums of a few thousand bytes of at most 128 each fit in 32 bits, which lets
// the compiler add many bytes at once.
uint64_t absSum(const uint8_t *__restrict bytes, size_t n)
{
    uint64_t sum = 0;
    constexpr size_t kBlock = size_t(1) << 24;
    for (size_t start = 0; start < n; start += kBlock) {
        uint32_t part = 0;
        const size_t end = std::min(n, start + kBlock);
        for (size_t i = start; i < end; ++i) {
            const int v = int8_t(bytes[i]);
            part += uint32_t(v < 0 ? -v : v);
        }
        sum += part;
    }
    return sum;
}

uint32_t magnitude(uint8_t residue)
{
    const int v = int8_t(residue);
    return uint32_t(v < 0 ? -v : v);
}

// What absSum gives for the Sub and the Up residues of a row, in one pass and
// without storing either.
std::pair<uint64_t, uint64_t> subUpSums(const uint8_t *__restrict x, const uint8_t *__restrict b,
                                        size_t n)
{
    uint64_t subSum = 0;
    uint64_t upSum = 0;
    const size_t head = std::min(n, kBpp);
    for (size_t i = 0; i < head; ++i) {
        subSum += magnitude(x[i]);
        upSum += magnitude(uint8_t(x[i] - b[i]));
    }
    constexpr size_t kBlock = size_t(1) << 24;
    for (size_t start = head; start < n; start += kBlock) {
        uint32_t subPart = 0;
        uint32_t upPart = 0;
        const size_t end = std::min(n, start + kBlock);
        for (size_t i = start; i < end; ++i) {
            subPart += magnitude(uint8_t(x[i] - x[i - kBpp]));
            upPart += magnitude(uint8_t(x[i] - b[i]));
        }
        subSum += subPart;
        upSum += upPart;
    }
    return {subSum, upSum};
}

void sub(const uint8_t *__restrict x, uint8_t *__restrict out, size_t n)
{
    for (size_t i = 0; i < kBpp; ++i)
        out[i] = x[i];
    for (size_t i = kBpp; i < n; ++i)
        out[i] = uint8_t(x[i] - x[i - kBpp]);
}

void up(const uint8_t *__restrict x, const uint8_t *__restrict b, uint8_t *__restrict out, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        out[i] = uint8_t(x[i] - b[i]);
}

void average(const uint8_t *__restrict x, const uint8_t *__restrict b, uint8_t *__restrict out,
             size_t n)
{
    for (size_t i = 0; i < kBpp; ++i)
        out[i] = uint8_t(x[i] - (b[i] >> 1));
    for (size_t i = kBpp; i < n; ++i)
        out[i] = uint8_t(x[i] - ((unsigned(x[i - kBpp]) + b[i]) >> 1));
}

void paeth(const uint8_t *__restrict x, const uint8_t *__restrict b, uint8_t *__restrict out,
           size_t n)
{
    for (size_t i = 0; i < kBpp; ++i)
        out[i] = uint8_t(x[i] - b[i]);
    for (size_t i = kBpp; i < n; ++i) {
        const int a = x[i - kBpp], c = b[i - kBpp], bb = b[i];
        const int pa = std::abs(bb - c), pb = std::abs(a - c), pc = std::abs(a + bb - 2 * c);
        const int pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? bb : c);
        out[i] = uint8_t(x[i] - pred);
    }
}

// A row of RGB32 pixels as RGB bytes, four pixels (twelve bytes) at a time.
void packRow(const QRgb *__restrict pixels, uint8_t *__restrict out, size_t width)
{
    size_t i = 0;
    for (; i + 4 <= width; i += 4) {
        const uint32_t p0 = pixels[i], p1 = pixels[i + 1], p2 = pixels[i + 2], p3 = pixels[i + 3];
        // Little-endian words of R0 G0 B0 R1 | G1 B1 R2 G2 | B2 R3 G3 B3.
        const uint32_t w0 =
            ((p0 >> 16) & 0xff) | (p0 & 0xff00) | ((p0 & 0xff) << 16) | ((p1 & 0xff0000) << 8);
        const uint32_t w1 =
            ((p1 >> 8) & 0xff) | ((p1 & 0xff) << 8) | (p2 & 0xff0000) | ((p2 & 0xff00) << 16);
        const uint32_t w2 =
            (p2 & 0xff) | ((p3 >> 8) & 0xff00) | ((p3 & 0xff00) << 8) | ((p3 & 0xff) << 24);
        uint8_t *at = out + 3 * i;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(at, &w0, 4);
            std::memcpy(at + 4, &w1, 4);
            std::memcpy(at + 8, &w2, 4);
        } else {
            for (int k = 0; k < 4; ++k) {
                at[k] = uint8_t(w0 >> (8 * k));
                at[4 + k] = uint8_t(w1 >> (8 * k));
                at[8 + k] = uint8_t(w2 >> (8 * k));
            }
        }
    }
    for (; i < width; ++i) {
        out[3 * i] = uint8_t(qRed(pixels[i]));
        out[3 * i + 1] = uint8_t(qGreen(pixels[i]));
        out[3 * i + 2] = uint8_t(qBlue(pixels[i]));
    }
}

} // namespace

int pageDeflateLevel(double zeroShare)
{
    return zeroShare >= 0.8 ? 2 : 1;
}

QByteArray encodePagePng(QImage image, int level, int filters)
{
    if (image.isNull())
        return {};
    // Pages are drawn in RGB32: their rows are packed to RGB one at a time, with
    // no second copy of the page. Anything else is converted first.
    if (image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const size_t width = size_t(image.width());
    const size_t height = size_t(image.height());
    const size_t n = width * 3;
    const size_t stride = size_t(image.bytesPerLine());

    // The filtered rows take the page's own memory, each written once its pixels
    // are packed: a row of n + 1 bytes ends before the next row's 4 * width begin.
    // No second page-sized buffer is made, nor its memory faulted in.
    uint8_t *const pixelsAt = image.bits();
    uint8_t *const filtered = pixelsAt;
    // This row and the one above it, as RGB; the row above the first is zeros.
    std::vector<uint8_t> rows(2 * n, 0);
    uint8_t *x = rows.data();
    uint8_t *b = rows.data() + n;
    std::array<std::vector<uint8_t>, 5> trial;
    for (auto &t : trial)
        t.resize(n);
    size_t zeros = 0;
    // Whether the row above (b) is all zeros: -1 until asked.
    int aboveBlack = -1;
    // A row whose pixels are those of the row above packs to the same bytes: most
    // rows of a flat page are not packed at all. The rows are compared before the
    // upper one's filtered bytes overwrite it.
    const auto sameAsAbove = [&](size_t y) {
        return y > 0 && y < height &&
               std::memcmp(pixelsAt + y * stride, pixelsAt + (y - 1) * stride, width * 4) == 0;
    };
    bool same = false;
    for (size_t y = 0; y < height; ++y) {
        if (!same) {
            packRow(reinterpret_cast<const QRgb *>(pixelsAt + y * stride), x, width);
        }
        const bool sameAsAboveHere = same;
        same = sameAsAbove(y + 1);
        uint8_t *out = filtered + y * (n + 1);
        if (filters != 1 && y > 0 && (sameAsAboveHere || std::equal(x, x + n, b))) {
            // A row like the one above, as most of a flat page: Up gives zeros,
            // which no filter beats; Sub ties with it only on a black row, and
            // wins the tie by coming first. The same bytes as trying them.
            if (aboveBlack < 0)
                aboveBlack = std::all_of(b, b + n, [](uint8_t v) { return v == 0; }) ? 1 : 0;
            const bool black = aboveBlack == 1;
            out[0] = black ? 1 : 2;
            if (filters == 5 && black)
                out[0] = 0;
            std::fill(out + 1, out + 1 + n, uint8_t(0));
            zeros += n;
            // The packed row above stays as it is: this one is the same.
            continue;
        }
        if (sameAsAboveHere)
            std::copy(b, b + n, x); // the filters below read this row from x
        if (filters == 1) {
            out[0] = 4;
            paeth(x, b, out + 1, n);
        } else if (filters == 2) {
            // The filter with the smaller residues, Sub on a tie, written straight
            // into the row.
            const auto [subSum, upSum] = subUpSums(x, b, n);
            if (upSum < subSum) {
                out[0] = 2;
                up(x, b, out + 1, n);
            } else {
                out[0] = 1;
                sub(x, out + 1, n);
            }
        } else {
            sub(x, trial[1].data(), n);
            up(x, b, trial[2].data(), n);
            if (filters == 5) {
                std::copy(x, x + n, trial[0].begin());
                average(x, b, trial[3].data(), n);
                paeth(x, b, trial[4].data(), n);
            }
            size_t best = 0;
            uint64_t bestSum = UINT64_MAX;
            for (size_t f = filters == 5 ? 0 : 1; f < (filters == 5 ? 5 : 3); ++f) {
                const uint64_t sum = absSum(trial[f].data(), n);
                if (sum < bestSum) {
                    bestSum = sum;
                    best = f;
                }
            }
            out[0] = uint8_t(best);
            std::copy(trial[best].begin(), trial[best].end(), out + 1);
        }
        if (level == kPngLevelByContent)
            zeros += size_t(std::count(out + 1, out + 1 + n, uint8_t(0)));
        std::swap(x, b);
        aboveBlack = -1;
    }
    if (level == kPngLevelByContent)
        level = pageDeflateLevel(double(zeros) / double(std::max<size_t>(1, n * height)));

    const std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor(
        libdeflate_alloc_compressor(level), &libdeflate_free_compressor);
    if (!compressor)
        return {};
    QByteArray png;
    png.append("\x89PNG\r\n\x1a\n", 8);
    uint8_t header[13] = {};
    for (int k = 0; k < 4; ++k) {
        header[k] = uint8_t(width >> (24 - 8 * k));
        header[4 + k] = uint8_t(height >> (24 - 8 * k));
    }
    header[8] = 8; // bits a channel
    header[9] = 2; // RGB
    putChunk(png, "IHDR", header, sizeof header);
    // The compressed rows go straight into the IDAT chunk; only the bytes written
    // are touched, not the whole bound.
    const size_t rowBytes = (n + 1) * height;
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rowBytes);
    const qsizetype lengthAt = png.size();
    png.resize(lengthAt + 8 + qsizetype(bound));
    const size_t size = libdeflate_zlib_compress(compressor.get(), filtered, rowBytes,
                                                 png.data() + lengthAt + 8, bound);
    if (size == 0)
        return {};
    png.resize(lengthAt + 8 + qsizetype(size));
    char *chunkHead = png.data() + lengthAt;
    for (int k = 0; k < 4; ++k)
        chunkHead[k] = char(quint32(size) >> (24 - 8 * k));
    std::copy_n("IDAT", 4, chunkHead + 4);
    const auto *chunk = reinterpret_cast<const uint8_t *>(png.constData() + lengthAt + 4);
    putBigEndian(png, libdeflate_crc32(0, chunk, size + 4));
    putChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace zyv
