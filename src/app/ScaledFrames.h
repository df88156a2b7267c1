// The first frame as an earlier start scaled it to the window's size: where the
// window is not the stage's own size, the next start draws it pixel for pixel
// instead of scaling the stage-sized frame while the window waits for it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <thread>

namespace zyv {

class ScaledFrames
{
public:
    // Kept in folder (none without one), for the frame that identity names.
    ScaledFrames(QString folder, QByteArray identity);
    // Waits for a frame still being kept.
    ~ScaledFrames();
    void finish();
    ScaledFrames(const ScaledFrames &) = delete;
    ScaledFrames &operator=(const ScaledFrames &) = delete;

    // The frame at the size, as kept; null where none is. It stays valid
    // while this object lives.
    QImage at(QSize size);
    // Lets the frame read by at() go (its file is unmapped) once nothing draws it.
    void release();
    // Notes a size the frame was drawn at without a kept one.
    void wanted(QSize size) { m_wanted = size; }
    // Scales the frame smoothly to the size wanted, if any, and keeps it, on a thread of its own.
    void keepWanted(const QImage &frame);

    // The file's bytes: a header naming the identity and size, then the pixels.
    static QByteArray encode(const QImage &scaled, const QByteArray &identity);
    // The image over bytes that encode wrote for this identity and size; null otherwise.
    static QImage decode(const uchar *bytes, qint64 length, const QByteArray &identity, QSize size);

private:
    QString fileFor(QSize size) const;

    QString m_folder;
    QByteArray m_identity;
    QFile m_file;
    QImage m_image;
    QSize m_wanted;
    std::thread m_keeping;
};

} // namespace zyv
