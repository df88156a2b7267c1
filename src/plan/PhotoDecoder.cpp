#include "plan/PhotoDecoder.h"

#include <QColorSpace>
#include <QFile>
#include <QFutureWatcher>
#include <QImageReader>
#include <QTransform>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include <fcntl.h>
#include <unistd.h>

// After stdio: the library's header uses FILE and size_t without including them.
#include <jpeglib.h>

namespace zyv {

namespace {

// Runs read on a pool thread and hands its result to done on the context's
// thread. The watcher belongs to the context, so a result for a context that
// is gone is dropped with it.
template <typename Read, typename Result = std::invoke_result_t<Read>>
void readInBackground(QObject *context, Read read, std::function<void(Result)> done)
{
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcher<Result>::finished, watcher,
                     [watcher, done = std::move(done)] {
                         done(watcher->result());
                         watcher->deleteLater();
                     });
    watcher->setFuture(QtConcurrent::run(std::move(read)));
}

// The photo's JPEG decoded by libjpeg-turbo straight into the held image: reduced
// in its inverse DCT, its colours converted into the image's own format (no pass
// from RGB888 afterwards) and read in large blocks. The pixels are those of Qt's
// reader asked for the same size (the reduction it picks, the accurate integer
// DCT, smooth chroma upsampling); anything else (grey or CMYK files, a size the
// reduction does not give exactly, which Qt's reader scales) is left to it.
constexpr size_t kReadBlock = size_t(1) << 18;

struct JpegSource
{
    jpeg_source_mgr manager;
    int fd;
    JOCTET *block; // kReadBlock bytes
};

struct JpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr info)
{
    auto *source = reinterpret_cast<JpegSource *>(info->src);
    ssize_t n = 0;
    do
        n = ::read(source->fd, source->block, kReadBlock);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
        // A file cut short ends as Qt's reader ends it: with what was read.
        source->manager.next_input_byte = kEndOfImage;
        source->manager.bytes_in_buffer = sizeof kEndOfImage;
        return TRUE;
    }
    source->manager.next_input_byte = source->block;
    source->manager.bytes_in_buffer = size_t(n);
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    jpeg_source_mgr *source = info->src;
    while (count > long(source->bytes_in_buffer)) {
        count -= long(source->bytes_in_buffer);
        fillInput(info);
    }
    if (count > 0) {
        source->next_input_byte += count;
        source->bytes_in_buffer -= size_t(count);
    }
}

void errorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1);
}

void outputMessage(j_common_ptr info)
{
    char text[JMSG_LENGTH_MAX];
    info->err->format_message(info, text);
    qWarning("%s", text);
}

// What Qt's reader keeps of the file besides its pixels: the density, the
// comments as texts and the colour profile.
void describe(QImage &image, j_decompress_ptr info)
{
    if (info->density_unit == 1) {
        image.setDotsPerMeterX(int(100. * info->X_density / 2.54));
        image.setDotsPerMeterY(int(100. * info->Y_density / 2.54));
    } else if (info->density_unit == 2) {
        image.setDotsPerMeterX(int(100. * info->X_density));
        image.setDotsPerMeterY(int(100. * info->Y_density));
    }
    for (jpeg_saved_marker_ptr marker = info->marker_list; marker; marker = marker->next) {
        if (marker->marker != JPEG_COM)
            continue;
        const QString text = QString::fromUtf8(reinterpret_cast<const char *>(marker->data),
                                               qsizetype(marker->data_length));
        const qsizetype colon = text.indexOf(QLatin1String(": "));
        if (colon == -1 || text.indexOf(QLatin1Char(' ')) < colon)
            image.setText(QStringLiteral("Description"), text);
        else
            image.setText(text.left(colon), text.mid(colon + 2));
    }
    JOCTET *profile = nullptr;
    unsigned int length = 0;
    if (jpeg_read_icc_profile(info, &profile, &length)) {
        image.setColorSpace(QColorSpace::fromIccProfile(
            QByteArray(reinterpret_cast<const char *>(profile), qsizetype(length))));
        std::free(profile);
    }
}

// Fills out, or leaves it null where Qt's reader is to read the file. Nothing
// with a destructor lives in this frame, which the library's errors leave by
// longjmp.
void decodeJpeg(int fd, JOCTET *block, QSize scaled, QImage &out)
{
    jpeg_decompress_struct info;
    JpegError error;
    JpegSource source;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = errorExit;
    error.manager.output_message = outputMessage;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        out = QImage();
        return;
    }
    jpeg_create_decompress(&info);
    source.manager.init_source = initSource;
    source.manager.fill_input_buffer = fillInput;
    source.manager.skip_input_data = skipInput;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = termSource;
    source.manager.next_input_byte = nullptr;
    source.manager.bytes_in_buffer = 0;
    source.fd = fd;
    source.block = block;
    info.src = &source.manager;
    jpeg_save_markers(&info, JPEG_COM, 0xFFFF);
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    if (info.num_components != 3 ||
        (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB) ||
        scaled.isEmpty()) {
        jpeg_destroy_decompress(&info);
        return;
    }
    // The reduction Qt's reader asks the library for.
    const double f = std::min(double(info.image_width) / scaled.width(),
                              double(info.image_height) / scaled.height());
    info.scale_num = std::clamp(int(std::ceil(8 / f)), 1, 8);
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRA; // QImage::Format_RGB32's bytes, 0xff in the fourth
    jpeg_calc_output_dimensions(&info);
    const auto width = JDIMENSION(scaled.width()), height = JDIMENSION(scaled.height());
    if (info.output_width != width || info.output_height != height) {
        jpeg_destroy_decompress(&info);
        return;
    }
    out = QImage(scaled, QImage::Format_RGB32);
    if (out.isNull()) {
        jpeg_destroy_decompress(&info);
        return;
    }
    describe(out, &info);
    jpeg_start_decompress(&info);
    while (info.output_scanline < height) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(out.scanLine(int(info.output_scanline)));
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            break;
    }
    if (info.output_scanline < height)
        jpeg_abort_decompress(&info);
    else
        jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

QImage readJpeg(const QString &path, QSize scaled)
{
    // Beyond the reader's allocation limit, the reader refuses the file as it did.
    const int limitMiB = QImageReader::allocationLimit();
    if (limitMiB > 0 && qint64(scaled.width()) * scaled.height() * 4 > qint64(limitMiB) << 20)
        return {};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    const auto block = std::make_unique<JOCTET[]>(kReadBlock);
    QImage image;
    decodeJpeg(fd, block.get(), scaled, image);
    ::close(fd);
    return image;
}

// The image turned upright as Qt's reader turns it.
QImage upright(QImage image, QImageIOHandler::Transformations turn)
{
    if (turn == QImageIOHandler::TransformationRotate270)
        return image.transformed(QTransform().rotate(270));
    image = std::move(image).mirrored(turn & QImageIOHandler::TransformationMirror,
                                      turn & QImageIOHandler::TransformationFlip);
    if (turn & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace

DecodedPhoto readPhoto(const QString &path, double maxZoom)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const bool transposed = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const bool jpeg = reader.format() == "jpeg";
    const PhotoDecode decode = photoDecode(stored, transposed, maxZoom, jpeg);
    DecodedPhoto photo;
    if (jpeg && !decode.scaledSize.isEmpty())
        photo.image = readJpeg(path, decode.scaledSize);
    if (!photo.image.isNull()) {
        photo.image = upright(std::move(photo.image), reader.transformation());
    } else {
        if (decode.scaledSize.isValid() && decode.scaledSize != stored)
            reader.setScaledSize(decode.scaledSize);
        photo.image = reader.read();
    }
    if (photo.image.isNull())
        return {};
    // A reader that cannot tell the size beforehand reads at full size.
    photo.naturalSize = decode.naturalSize.isEmpty() ? photo.image.size() : decode.naturalSize;
    return photo;
}

QImage readThumbnail(const QString &path, QSize box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const bool transposed = reader.transformation() & QImageIOHandler::TransformationRotate90;
    if (stored.isValid()) {
        const QSize seen = transposed ? stored.transposed() : stored;
        if (seen.width() > box.width() || seen.height() > box.height()) {
            const QSize fit = seen.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
            reader.setScaledSize(transposed ? fit.transposed() : fit);
        }
    }
    QImage image = reader.read();
    // A reader that cannot tell the size beforehand reads at full size.
    if (!image.isNull() && (image.width() > box.width() || image.height() > box.height()))
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

void decodeThumbnail(const QString &path, QSize box, QObject *context,
                     std::function<void(QImage)> done)
{
    readInBackground(
        context, [path, box] { return readThumbnail(path, box); }, std::move(done));
}

void decodePhoto(const QString &path, QObject *context, std::function<void(DecodedPhoto)> done)
{
    readInBackground(
        context, [path] { return readPhoto(path); }, std::move(done));
}

} // namespace zyv
