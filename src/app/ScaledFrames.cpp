/*
 * Keeps a scaled copy of a frame on disk and maps it back in at the same size. keepWanted() scales
 * and encodes it on a thread that finish() joins; at() maps the file and lets decode() check it
 * before an image is laid over its bytes. That image owns no pixels, so m_image has to go before
 * the mapping held by m_file.
 */
#include "app/ScaledFrames.h"

#include <QDir>
#include <QSaveFile>
#include <QtEndian>

#include <cstring>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

constexpr char kMagic[8] = {'Z', 'Y', 'V', 'F', 'R', 'M', '1', '\0'};
// Magic, width, height, the identity's length, the identity; then 32-bit pixels.
constexpr qint64 kFixedHeader = 8 + 4 + 4 + 4;

} // namespace

ScaledFrames::ScaledFrames(QString folder, QByteArray identity)
    : m_folder(std::move(folder)), m_identity(std::move(identity))
{
}

ScaledFrames::~ScaledFrames()
{
    finish();
}

void ScaledFrames::finish()
{
    // A std::thread destroyed while joinable ends the program, so the destructor needs this join.
    // Calling it again does nothing.
    if (m_keeping.joinable())
        m_keeping.join();
}

QString ScaledFrames::fileFor(QSize size) const
{
    return QDir(m_folder).filePath(
        u"start-frame-%1x%2.rgb32"_s.arg(size.width()).arg(size.height()));
}

QByteArray ScaledFrames::encode(const QImage &scaled, const QByteArray &identity)
{
    const QImage image = scaled.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(kMagic, sizeof kMagic);
    const auto number = [&bytes](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
    };
    number(quint32(image.width()));
    number(quint32(image.height()));
    number(quint32(identity.size()));
    bytes.append(identity);
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(image.constScanLine(y)), image.width() * 4);
    return bytes;
}

QImage ScaledFrames::decode(const uchar *bytes, qint64 length, const QByteArray &identity,
                            QSize size)
{
    if (!bytes || length < kFixedHeader || std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
        return {};
    const auto number = [bytes](qint64 at) { return qFromLittleEndian<quint32>(bytes + at); };
    const qint64 width = number(8), height = number(12), named = number(16);
    // The lengths are compared before the identity, so memcmp stays inside the buffer. For 1280 x
    // 720 and a 32-byte identity the file must have 20 + 32 + 3686400 = 3686452 bytes.
    if (width != size.width() || height != size.height() || named != identity.size() ||
        length != kFixedHeader + named + width * height * 4 ||
        std::memcmp(bytes + kFixedHeader, identity.constData(), size_t(named)) != 0)
        return {};
    return QImage(bytes + kFixedHeader + named, int(width), int(height), int(width * 4),
                  QImage::Format_RGB32);
}

QImage ScaledFrames::at(QSize size)
{
    if (m_folder.isEmpty() || size.isEmpty())
        return {};
    if (!m_image.isNull() && m_image.size() == size)
        return m_image;
    // The old image points into the mapping that is about to end. A failure below leaves it null,
    // so the next call tries the file again.
    m_image = QImage();
    m_file.close();
    m_file.setFileName(fileFor(size));
    if (!m_file.open(QIODevice::ReadOnly))
        return {};
    const qint64 length = m_file.size();
    // A mapping that fails gives null, which decode() turns into a null image.
    m_image = decode(m_file.map(0, length), length, m_identity, size);
    return m_image;
}

void ScaledFrames::release()
{
    m_image = QImage();
    m_file.close();
}

void ScaledFrames::keepWanted(const QImage &frame)
{
    // A thread that has run to its end is still joinable, so nothing more is kept until finish()
    // is called.
    if (m_folder.isEmpty() || m_wanted.isEmpty() || frame.isNull() || m_keeping.joinable())
        return;
    const QString file = fileFor(m_wanted);
    m_keeping = std::thread([frame, size = m_wanted, identity = m_identity, file] {
        const QImage scaled = frame.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Only a whole file is ever read back: a cut one fails its length.
        QSaveFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(encode(scaled, identity));
            out.commit();
        }
    });
    m_wanted = {};
}

} // namespace zyv
