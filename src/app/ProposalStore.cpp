#include "app/ProposalStore.h"
#include "app/ProposalBounds.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QString kFolder = u"proposal-in-progress"_s;
const QString kDocument = u"proposal.json"_s;
// The photo of documents of the first format, which name none.
const QString kFirstPhoto = u"photo.jpg"_s;
const QString kNotOffered = u"proposal-in-progress.not-offered"_s;
// A file being written, beside its place.
const QString kTemp = u".tmp"_s;
const QString kEnded = u"ended"_s;
const QString kDamaged = u"damaged"_s;
// JPEG quality of the held photo: a plan drawing stays readable.
constexpr int kPhotoQuality = 90;
// The first format whose document names its photo file.
constexpr int kNamedPhotoFormat = 2;

const QRegularExpression &photoName()
{
    static const QRegularExpression name(u"^photo(?:-([0-9]{1,9}))?\\.jpg$"_s);
    return name;
}

// The document with the name of the photo file that goes with it.
QByteArray documentNaming(const Proposal &proposal, const QString &photo)
{
    QJsonObject root = QJsonDocument::fromJson(proposalToJson(proposal)).object();
    QJsonObject photoPart = root.value(u"photo"_s).toObject();
    if (!photo.isEmpty())
        photoPart.insert(u"file"_s, photo);
    root.insert(u"photo"_s, photoPart);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The photo file a document names: the first format's fixed name, or a name
// of the store's own making (nothing outside the folder).
QString photoNamedIn(const QByteArray &document)
{
    const QJsonObject root = QJsonDocument::fromJson(document).object();
    if (root.value(u"format"_s).toDouble() < kNamedPhotoFormat)
        return kFirstPhoto;
    const QString name = root.value(u"photo"_s).toObject().value(u"file"_s).toString();
    return photoName().match(name).hasMatch() ? name : QString();
}

// The file as it stands: a rewrite or a replacement gives another identity.
QByteArray identityOf(const QString &path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return QByteArray::number(quint64(st.st_ino)) + ':' + QByteArray::number(qint64(st.st_size)) +
           ':' + QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(qint64(st.st_mtim.tv_nsec));
}

QString errorText(const QString &what, int error)
{
    return error ? what + u": "_s + qt_error_string(error) : what;
}

PosixFiles &machineFiles()
{
    static PosixFiles files;
    return files;
}

} // namespace

ProposalStore::ProposalStore(const QString &dataFolder, Files *files)
    : m_dataFolder(dataFolder), m_folder(QDir(dataFolder).filePath(kFolder)),
      m_files(files ? files : &machineFiles())
{
    // One worker: writes and removals run in the order they were queued.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

ProposalStore::~ProposalStore()
{
    m_pool.waitForDone();
}

QString ProposalStore::documentPath() const
{
    return QDir(m_folder).filePath(kDocument);
}

QString ProposalStore::photoPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_keptPhoto.isEmpty() ? QString() : QDir(m_folder).filePath(m_keptPhoto);
}

QString ProposalStore::notOfferedPath() const
{
    return QDir(m_dataFolder).filePath(kNotOffered);
}

ProposalStore::Loaded ProposalStore::load()
{
    Loaded loaded;
    QFile file(documentPath());
    if (!file.exists()) {
        // What it named is gone with it.
        QFile::remove(notOfferedPath());
        return loaded;
    }
    const QString mark = notOfferedMark(identityOf(documentPath()));
    if (mark == kEnded) {
        loaded.status = Loaded::Status::Ended;
        return loaded;
    }
    loaded.status = Loaded::Status::Bad;
    loaded.reported = mark == kDamaged;
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.error = file.errorString();
        return loaded;
    }
    // A huge file is refused before it is read: the parser alone would exhaust memory.
    const QByteArray document = file.read(bounds::kMaxDocumentBytes + 1);
    if (document.size() > bounds::kMaxDocumentBytes) {
        loaded.error = u"larger than a proposal document (%1 bytes)"_s.arg(file.size());
        return loaded;
    }
    ProposalRead read = proposalFromJson(document);
    if (!read.proposal) {
        loaded.error = read.error;
        return loaded;
    }
    if (read.proposal->ended) {
        loaded.status = Loaded::Status::Ended;
        return loaded;
    }
    QString photo;
    if (read.wantsPhoto) {
        // Only the photo the document names goes with it.
        photo = photoNamedIn(document);
        if (photo.isEmpty()) {
            loaded.error = u"the document names no photo file"_s;
            return loaded;
        }
        QImageReader reader(QDir(m_folder).filePath(photo), "jpeg");
        read.proposal->photo.image = reader.read();
        if (read.proposal->photo.image.isNull()) {
            loaded.error = u"the photo cannot be read: "_s + reader.errorString();
            return loaded;
        }
    }
    {
        QMutexLocker lock(&m_mutex);
        m_keptPhoto = photo;
    }
    loaded.status = Loaded::Status::Ok;
    loaded.proposal = std::move(*read.proposal);
    return loaded;
}

void ProposalStore::reportTo(QObject *context, std::function<void(const Written &)> report)
{
    QMutexLocker lock(&m_mutex);
    m_reportContext = context;
    m_report = std::move(report);
}

void ProposalStore::write(const Proposal &proposal, bool withPhoto)
{
    QMutexLocker lock(&m_mutex);
    // A copy is cheap (the image is shared); both encodings run on the worker.
    m_nextPhoto = withPhoto || (m_next && m_nextPhoto);
    m_next = proposal;
    if (m_taskQueued)
        return;
    m_taskQueued = true;
    const quint64 generation = m_generation;
    lock.unlock();
    (void)QtConcurrent::run(&m_pool, [this, generation] { drain(generation); });
}

void ProposalStore::drain(quint64 generation)
{
    std::optional<Proposal> proposal;
    bool withPhoto = false;
    {
        QMutexLocker lock(&m_mutex);
        if (generation != m_generation)
            return;
        proposal = std::exchange(m_next, std::nullopt);
        withPhoto = m_nextPhoto;
        m_taskQueued = false;
    }
    if (!proposal)
        return;
    const Written written = writeNow(*proposal, withPhoto);
    QObject *context = nullptr;
    std::function<void(const Written &)> report;
    {
        QMutexLocker lock(&m_mutex);
        context = m_reportContext;
        report = m_report;
    }
    if (context && report)
        QMetaObject::invokeMethod(
            context, [report, written] { report(written); }, Qt::QueuedConnection);
}

ProposalStore::Written ProposalStore::writeNow(const Proposal &proposal, bool withPhoto)
{
    const bool hasPhoto = proposal.hasPhoto();
    bool writePhoto = false;
    QString photo;
    {
        QMutexLocker lock(&m_mutex);
        // A photo that did not reach the disk goes with the next write, or the
        // document would name a photo that is not there.
        writePhoto = hasPhoto && (withPhoto || m_photoOwed || m_keptPhoto.isEmpty());
        if (hasPhoto)
            photo = m_keptPhoto;
    }
    Written written;
    const auto fail = [&written](const QString &what, int error) {
        written.ok = false;
        written.osError = error;
        written.error = errorText(what, error);
    };
    if (const int error = makeFolder())
        fail(u"cannot make "_s + m_folder, error);
    // The photo goes first, under a new name; the document that names it
    // follows. Until then the document on disk names the photo before it,
    // which is still there.
    if (written.ok && writePhoto) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!proposal.photo.image.save(&buffer, "JPEG", kPhotoQuality)) {
            fail(u"cannot encode the photo"_s, 0);
        } else {
            photo = nextPhotoName();
            if (const int error = writeDurably(QDir(m_folder).filePath(photo), jpeg))
                fail(u"cannot write the photo "_s + photo, error);
        }
    }
    if (written.ok)
        if (const int error = writeDurably(documentPath(), documentNaming(proposal, photo)))
            fail(u"cannot write the document"_s, error);
    if (written.ok)
        removePhotosExcept(photo);
    QMutexLocker lock(&m_mutex);
    m_lastWriter = QThread::currentThread();
    m_lastError = written.error;
    if (writePhoto)
        m_photoOwed = !written.ok;
    if (written.ok) {
        m_keptPhoto = photo;
        ++m_writes;
    } else {
        qWarning("work in progress not kept: %s", qPrintable(written.error));
    }
    return written;
}

int ProposalStore::makeFolder()
{
    if (QFileInfo(m_folder).isDir())
        return 0;
    // A new folder survives a power cut once the folder that holds it is synced.
    if (!QFileInfo(m_dataFolder).isDir()) {
        errno = 0;
        if (!QDir().mkpath(m_dataFolder))
            return errno ? errno : EIO;
        if (const int error = m_files->syncFolder(QFileInfo(m_dataFolder).absolutePath()))
            return error;
    }
    if (const int error = m_files->makeFolder(m_folder))
        return error;
    return m_files->syncFolder(m_dataFolder);
}

int ProposalStore::writeDurably(const QString &path, const QByteArray &bytes)
{
    const QString temp = path + kTemp;
    int fd = -1;
    int error = m_files->create(temp, fd);
    if (error)
        return error;
    error = m_files->write(fd, bytes);
    if (!error)
        error = m_files->sync(fd);
    const int closed = m_files->close(fd);
    if (!error)
        error = closed;
    if (!error)
        error = m_files->rename(temp, path);
    if (error) {
        // The file in place stays as it was.
        m_files->remove(temp);
        return error;
    }
    return m_files->syncFolder(QFileInfo(path).absolutePath());
}

QString ProposalStore::nextPhotoName() const
{
    // Past every photo in the folder, named or not, so that no file a
    // document names is ever written over.
    int last = 0;
    const QStringList entries = QDir(m_folder).entryList({u"photo-*"_s}, QDir::AllEntries);
    for (QString entry : entries) {
        if (entry.endsWith(kTemp))
            entry.chop(kTemp.size());
        const QRegularExpressionMatch match = photoName().match(entry);
        if (match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    return u"photo-%1.jpg"_s.arg(last + 1);
}

void ProposalStore::removePhotosExcept(const QString &named)
{
    const QDir folder(m_folder);
    const QStringList entries =
        folder.entryList({u"photo*.jpg"_s, u"*"_s + kTemp}, QDir::Files | QDir::Hidden);
    for (const QString &entry : entries)
        if (entry != named)
            m_files->remove(folder.filePath(entry));
}

void ProposalStore::end(const Proposal &proposal)
{
    Proposal ended = proposal;
    ended.ended = true;
    {
        QMutexLocker lock(&m_mutex);
        ++m_generation;
        m_next.reset();
        m_taskQueued = false;
        m_photoOwed = false;
        m_lastError.clear();
    }
    (void)QtConcurrent::run(&m_pool, [this, ended] { endNow(ended); });
}

void ProposalStore::endNow(const Proposal &proposal)
{
    // Said in the document first: should the removal fail, or the process end
    // before it, the document is still never offered.
    int error = 0;
    if (QFileInfo::exists(documentPath())) {
        QString photo;
        {
            QMutexLocker lock(&m_mutex);
            photo = m_keptPhoto;
        }
        error = writeDurably(documentPath(), documentNaming(proposal, photo));
    }
    if (discardNow() || !error)
        return;
    qWarning("ended work could neither be marked nor removed: %s",
             qPrintable(qt_error_string(error)));
    markNotOffered(kEnded, identityOf(documentPath()));
}

void ProposalStore::discard()
{
    {
        QMutexLocker lock(&m_mutex);
        ++m_generation;
        m_next.reset();
        m_taskQueued = false;
        m_photoOwed = false;
    }
    (void)QtConcurrent::run(&m_pool, [this] { discardNow(); });
}

bool ProposalStore::discardNow()
{
    const int error = m_files->remove(documentPath());
    const bool gone = error == 0 || error == ENOENT;
    removePhotosExcept({});
    {
        QMutexLocker lock(&m_mutex);
        m_keptPhoto.clear();
    }
    if (!gone)
        return false;
    QFile::remove(notOfferedPath());
    // The folder goes too, unless it holds files moved aside.
    QDir().rmdir(m_folder);
    return true;
}

QString ProposalStore::moveAside(const QDateTime &when)
{
    waitForWrites();
    const QString suffix = u".bad-"_s + when.toString(u"yyyyMMdd-HHmmss"_s);
    const QDir folder(m_folder);
    QStringList paths = {documentPath()};
    for (const QString &photo : folder.entryList({u"photo*.jpg"_s}, QDir::Files))
        paths << folder.filePath(photo);
    QString moved;
    bool documentStays = false;
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path))
            continue;
        QString target = path + suffix;
        // Two bad files in one second keep both.
        for (int n = 2; QFileInfo::exists(target); ++n)
            target = path + suffix + u'-' + QString::number(n);
        const int error = m_files->rename(path, target);
        if (path != documentPath())
            continue;
        if (error)
            documentStays = true;
        else
            moved = target;
    }
    m_files->syncFolder(m_folder);
    {
        QMutexLocker lock(&m_mutex);
        m_keptPhoto.clear();
    }
    // Reported once: the next start finds it named and says nothing.
    if (documentStays)
        markNotOffered(kDamaged, identityOf(documentPath()));
    return moved;
}

QString ProposalStore::notOfferedMark(const QByteArray &identity) const
{
    QFile file(notOfferedPath());
    if (identity.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // One line per document: its mark and its identity.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space > 0 && line.mid(space + 1) == identity)
            return QString::fromLatin1(line.left(space));
    }
    return {};
}

void ProposalStore::markNotOffered(const QString &mark, const QByteArray &identity)
{
    if (identity.isEmpty() || notOfferedMark(identity) == mark)
        return;
    QByteArray lines;
    QFile file(notOfferedPath());
    if (file.open(QIODevice::ReadOnly))
        lines = file.readAll();
    file.close();
    lines += mark.toLatin1() + ' ' + identity + '\n';
    if (const int error = writeDurably(notOfferedPath(), lines))
        qWarning("cannot note a document not to offer in %s: %s", qPrintable(notOfferedPath()),
                 qPrintable(qt_error_string(error)));
}

void ProposalStore::waitForWrites()
{
    m_pool.waitForDone();
}

QThread *ProposalStore::lastWriterThread() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastWriter;
}

QString ProposalStore::lastError() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastError;
}

} // namespace zyv
