#include "platform/SharedFonts.h"

#include "platform/FontFiles.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QList>
#include <QStringList>

#include <algorithm>
#include <cstring>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zyv {

namespace {

using FaceFile = MatchedFace;

// The file fontconfig gives for the family at a weight, and the face's index in it;
// a fallback of another family is not shared: its own family was not asked for.
FaceFile faceOf(const QString &family, int weight)
{
    FaceFile face = matchedFace(family, weight);
    if (face.family != family)
        face.path.clear();
    return face;
}

quint32 bigEndian(const uchar *at)
{
    return quint32(at[0]) << 24 | quint32(at[1]) << 16 | quint32(at[2]) << 8 | at[3];
}

void putBigEndian(uchar *at, quint32 value)
{
    at[0] = uchar(value >> 24), at[1] = uchar(value >> 16), at[2] = uchar(value >> 8);
    at[3] = uchar(value);
}

// The whole file, mapped for the rest of the process (the font database reads
// it from there), showing the one face: a collection's header names only that
// face in this mapping's own copy of its first page, so that registering reads
// one face instead of every face of the collection (ten for Noto Sans CJK).
// Empty when it cannot be mapped.
QByteArray mappedFace(const FaceFile &face)
{
    const int fd = ::open(face.path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st = {};
    void *at = MAP_FAILED;
    constexpr off_t kHeader = 16; // tag, version, count, the first face's offset
    if (::fstat(fd, &st) == 0 && st.st_size > kHeader)
        at = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (at == MAP_FAILED)
        return {};
    auto *bytes = static_cast<uchar *>(at);
    const size_t size = size_t(st.st_size);
    const bool collection = std::memcmp(bytes, "ttcf", 4) == 0;
    const quint32 faces = collection ? bigEndian(bytes + 8) : 1;
    const bool fits = face.index >= 0 && quint32(face.index) < faces &&
                      12 + 4 * size_t(faces) <= std::min<size_t>(size, size_t(::getpagesize()));
    if (!fits) {
        ::munmap(at, size);
        return {};
    }
    if (collection && faces > 1) {
        const size_t page = size_t(::getpagesize());
        if (::mprotect(at, page, PROT_READ | PROT_WRITE) != 0) {
            ::munmap(at, size);
            return {};
        }
        putBigEndian(bytes + 12, bigEndian(bytes + 12 + 4 * size_t(face.index)));
        putBigEndian(bytes + 8, 1);
        ::mprotect(at, page, PROT_READ);
    }
    return QByteArray::fromRawData(static_cast<const char *>(at), qsizetype(size));
}

} // namespace

int shareFontFiles(const QString &family)
{
    // Registered after the system's fonts are listed, the shared ones take their places.
    if (!QFontDatabase::families().contains(family))
        return 0;
    QList<FaceFile> faces;
    for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD}) {
        const FaceFile face = faceOf(family, weight);
        const auto same = [&face](const FaceFile &f) { return f.path == face.path; };
        if (!face.path.isEmpty() && std::none_of(faces.begin(), faces.end(), same))
            faces.append(face);
    }
    int shared = 0;
    for (const FaceFile &face : faces) {
        const QByteArray bytes = mappedFace(face);
        if (bytes.isEmpty())
            continue;
        if (QFontDatabase::addApplicationFontFromData(bytes) < 0) {
            ::munmap(const_cast<char *>(bytes.constData()), size_t(bytes.size()));
            continue;
        }
        // The pages registering read go back to the file (all but the header's
        // own copy), and the faces drawn read theirs again.
        const size_t page = size_t(::getpagesize());
        if (size_t(bytes.size()) > page)
            ::madvise(const_cast<char *>(bytes.constData()) + page, size_t(bytes.size()) - page,
                      MADV_DONTNEED);
        ++shared;
    }
    return shared;
}

} // namespace zyv
