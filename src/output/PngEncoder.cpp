#include "output/PngEncoder.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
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
    for (size_t y = 0; y < height; ++y) {
        const auto *pixels = reinterpret_cast<const QRgb *>(pixelsAt + y * stride);
        for (size_t i = 0; i < width; ++i) {
            x[3 * i] = uint8_t(qRed(pixels[i]));
            x[3 * i + 1] = uint8_t(qGreen(pixels[i]));
            x[3 * i + 2] = uint8_t(qBlue(pixels[i]));
        }
        uint8_t *out = filtered + y * (n + 1);
        if (filters != 1 && y > 0 && std::equal(x, x + n, b)) {
            // A row like the one above, as most of a flat page: Up gives zeros,
            // which no filter beats; Sub ties with it only on a black row, and
            // wins the tie by coming first. The same bytes as trying them.
            const bool black = std::all_of(x, x + n, [](uint8_t v) { return v == 0; });
            out[0] = black ? 1 : 2;
            if (filters == 5 && black)
                out[0] = 0;
            std::fill(out + 1, out + 1 + n, uint8_t(0));
            zeros += n;
            std::swap(x, b);
            continue;
        }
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
