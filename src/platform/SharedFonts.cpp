#include "platform/SharedFonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zyv {

namespace {

// The file fontconfig gives for the family at a weight, empty when it has none.
QByteArray fileOf(const QString &family, int weight)
{
    const QByteArray name = family.toUtf8();
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QByteArray file;
    FcChar8 *matchedFamily = nullptr;
    FcChar8 *path = nullptr;
    // A fallback of another family is not shared: its own family was not asked for.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        QString::fromUtf8(reinterpret_cast<const char *>(matchedFamily)) == family &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char *>(path);
    if (match)
        FcPatternDestroy(match);
    return file;
}

// The whole file, mapped read-only for the rest of the process (the font
// database reads it from there); empty when it cannot be mapped.
QByteArray mapped(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat st = {};
    void *at = MAP_FAILED;
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        at = ::mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    if (at == MAP_FAILED)
        return {};
    return QByteArray::fromRawData(static_cast<const char *>(at), qsizetype(st.st_size));
}

} // namespace

int shareFontFiles(const QString &family)
{
    // Registered after the system's fonts are listed, the shared ones take their places.
    if (!QFontDatabase::families().contains(family))
        return 0;
    QByteArrayList files;
    for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD}) {
        const QByteArray file = fileOf(family, weight);
        if (!file.isEmpty() && !files.contains(file))
            files.append(file);
    }
    int shared = 0;
    for (const QByteArray &file : files) {
        const QByteArray bytes = mapped(file);
        if (bytes.isEmpty())
            continue;
        if (QFontDatabase::addApplicationFontFromData(bytes) < 0) {
            ::munmap(const_cast<char *>(bytes.constData()), size_t(bytes.size()));
            continue;
        }
        // Registering read every face's tables: the pages go back to the file, and
        // the faces drawn read theirs again.
        ::madvise(const_cast<char *>(bytes.constData()), size_t(bytes.size()), MADV_DONTNEED);
        ++shared;
    }
    return shared;
}

} // namespace zyv
