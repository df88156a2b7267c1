#include "plan/PhotoDecoder.h"

#include <QFutureWatcher>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

namespace zyv {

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

void decodePhoto(const QString &path, QObject *context, std::function<void(DecodedPhoto)> done)
{
    // The watcher belongs to the context, so a result for a context that is
    // gone is dropped with it.
    auto *watcher = new QFutureWatcher<DecodedPhoto>(context);
    QObject::connect(watcher, &QFutureWatcher<DecodedPhoto>::finished, watcher,
                     [watcher, done = std::move(done)] {
                         done(watcher->result());
                         watcher->deleteLater();
                     });
    watcher->setFuture(QtConcurrent::run([path] { return readPhoto(path); }));
}

} // namespace zyv
