#include "plan/PhotoDecoder.h"

#include <QFutureWatcher>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include <type_traits>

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

} // namespace

DecodedPhoto readPhoto(const QString &path, double maxZoom)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    const bool transposed = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const bool jpeg = reader.format() == "jpeg";
    const PhotoDecode decode = photoDecode(stored, transposed, maxZoom, jpeg);
    if (decode.scaledSize.isValid() && decode.scaledSize != stored)
        reader.setScaledSize(decode.scaledSize);
    DecodedPhoto photo;
    photo.image = reader.read();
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
