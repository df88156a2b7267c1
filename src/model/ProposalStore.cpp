#include "model/ProposalStore.h"
#include "model/ProposalBounds.h"
#include "model/ProposalNumber.h"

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

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// The work in progress of formats 1 and 2: one folder, joined to the library at start.
const QString kFirstFolder = u"proposal-in-progress"_s;
const QString kLibrary = u"proposals"_s;
// Inside the library; no id is named so.
const QString kTrash = u"trash"_s;
const QString kSetAside = u"set-aside"_s;
// When each proposal in the trash was deleted: <id>.deleted beside its folder.
const QString kDeleted = u".deleted"_s;
// The ids of proposals emptied from the trash, one a line: never given again.
const QString kRetired = u"retired"_s;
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

// The document with the name of the photo file that goes with it, numbered
// as its folder is named.
QByteArray documentNaming(const Proposal &proposal, const QString &photo, const QString &folder)
{
    Proposal numbered = proposal;
    if (const std::optional<ProposalId> id = parseProposalId(QFileInfo(folder).fileName())) {
        numbered.record.number = id->number;
        numbered.record.revision = id->revision;
    }
    return ProposalStore::documentJson(numbered, photo);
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

QByteArray readBounded(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    // A huge file is refused before it is read: the parser alone would exhaust memory.
    const QByteArray bytes = file.read(bounds::kMaxDocumentBytes + 1);
    if (bytes.size() > bounds::kMaxDocumentBytes) {
        *error = u"larger than a proposal document (%1 bytes)"_s.arg(file.size());
        return {};
    }
    return bytes;
}

// The library's proposal folders by name, oldest id first.
QStringList idsIn(const QString &folder)
{
    QStringList ids;
    for (const QString &name :
         QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (parseProposalId(name))
            ids << name;
    return ids;
}

PosixFiles &machineFiles()
{
    static PosixFiles files;
    return files;
}

} // namespace

ProposalStore::ProposalStore(const QString &dataFolder, Files *files)
    : m_dataFolder(dataFolder), m_library(QDir(dataFolder).filePath(kLibrary)),
      m_files(files ? files : &machineFiles())
{
    const QStringList ids = idsIn(m_library);
    m_folder =
        folderOf(ids.isEmpty() ? proposalIdText({nextProposalNumber(QDate::currentDate(), {}), 1})
                               : ids.last());
    // One worker: writes and removals run in the order they were queued.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

ProposalStore::~ProposalStore()
{
    m_pool.waitForDone();
}

QString ProposalStore::libraryFolder() const
{
    return m_library;
}

QString ProposalStore::folderOf(const QString &id) const
{
    return QDir(m_library).filePath(id);
}

QString ProposalStore::folder() const
{
    QMutexLocker lock(&m_mutex);
    return m_folder;
}

QString ProposalStore::currentId() const
{
    return QFileInfo(folder()).fileName();
}

QString ProposalStore::documentPath() const
{
    return QDir(folder()).filePath(kDocument);
}

QString ProposalStore::photoPath() const
{
    QMutexLocker lock(&m_mutex);
    return m_keptPhoto.isEmpty() || m_keptFolder != m_folder ? QString()
                                                             : QDir(m_folder).filePath(m_keptPhoto);
}

QStringList ProposalStore::usedIds() const
{
    QStringList retired;
    QFile file(QDir(m_library).filePath(kRetired));
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray &line : file.read(bounds::kMaxDocumentBytes).split('\n'))
            if (!line.isEmpty())
                retired << QString::fromLatin1(line);
    return idsIn(m_library) + idsIn(QDir(m_library).filePath(kTrash)) +
           idsIn(QDir(m_library).filePath(kSetAside)) + retired + m_issued;
}

ProposalRecord ProposalStore::begin(const QDateTime &now)
{
    QMutexLocker lock(&m_mutex);
    ProposalRecord record;
    record.number = nextProposalNumber(now.date(), usedIds());
    record.created = now;
    const QString id = proposalIdText({record.number, record.revision});
    m_issued << id;
    m_folder = folderOf(id);
    return record;
}

void ProposalStore::migrate(const QDateTime &now)
{
    const QString first = QDir(m_dataFolder).filePath(kFirstFolder);
    if (!QFileInfo(first).isDir())
        return;
    if (QDir(first).isEmpty()) {
        QDir().rmdir(first);
        return;
    }
    // Numbered for the day it was last changed, when that can be read.
    QDate day = now.date();
    QString error;
    const ProposalRead read =
        proposalFromJson(readBounded(QDir(first).filePath(kDocument), &error));
    if (read.proposal)
        day = read.proposal->changed.date();
    const QString id = proposalIdText({nextProposalNumber(day, usedIds()), 1});
    // One rename moves the document and its photo together.
    const QString target = folderOf(id);
    int failed = makeFolder(m_library);
    if (!failed)
        failed = m_files->rename(first, target);
    if (!failed)
        failed = m_files->syncFolder(m_library);
    if (!failed)
        failed = m_files->syncFolder(m_dataFolder);
    if (failed)
        qWarning("the work in progress could not join the library: %s",
                 qPrintable(qt_error_string(failed)));
}

QString ProposalStore::notOfferedPath() const
{
    return QDir(m_dataFolder).filePath(kNotOffered);
}

ProposalStore::Loaded ProposalStore::load(const QDateTime &now)
{
    waitForWrites();
    migrate(now);
    if (!std::exchange(m_trashEmptied, true))
        emptyTrash(now);
    Loaded loaded;
    // The open proposal: the one last changed of those not ended.
    QString open;
    QByteArray openDocument;
    std::optional<Proposal> openProposal;
    bool wantsPhoto = false;
    const QStringList ids = idsIn(m_library);
    // A revision that a later one of its number supersedes is never offered: a
    // signed proposal changed into its next revision stays as it was signed.
    const auto superseded = [&ids](const QString &id) {
        const std::optional<ProposalId> own = parseProposalId(id);
        return own && std::any_of(ids.cbegin(), ids.cend(), [&own](const QString &other) {
                   const std::optional<ProposalId> o = parseProposalId(other);
                   return o && o->number == own->number && o->revision > own->revision;
               });
    };
    for (const QString &id : ids) {
        const QString folder = folderOf(id);
        const QString path = QDir(folder).filePath(kDocument);
        if (m_skipped.contains(folder) || !QFileInfo::exists(path))
            continue;
        if (superseded(id)) {
            loaded.status = Loaded::Status::Ended;
            continue;
        }
        const QString mark = notOfferedMark(identityOf(path));
        if (mark == kEnded) {
            loaded.status = Loaded::Status::Ended;
            continue;
        }
        QString error;
        const QByteArray document = readBounded(path, &error);
        // A closed proposal, as this application writes it, is passed over
        // unparsed: a start costs little however large the library.
        if (document.contains("\n    \"ended\": true,\n")) {
            loaded.status = Loaded::Status::Ended;
            continue;
        }
        ProposalRead read = error.isEmpty() ? proposalFromJson(document) : ProposalRead{};
        if (!read.proposal) {
            Loaded bad;
            bad.status = Loaded::Status::Bad;
            bad.error = error.isEmpty() ? read.error : error;
            bad.reported = mark == kDamaged;
            QMutexLocker lock(&m_mutex);
            m_folder = folder;
            return bad;
        }
        if (read.proposal->ended) {
            loaded.status = Loaded::Status::Ended;
            continue;
        }
        if (!openProposal || read.proposal->changed > openProposal->changed) {
            open = folder;
            openDocument = document;
            openProposal = std::move(read.proposal);
            wantsPhoto = read.wantsPhoto;
        }
    }
    if (!openProposal)
        return loaded;
    {
        QMutexLocker lock(&m_mutex);
        m_folder = open;
    }
    loaded.status = Loaded::Status::Bad;
    QString photo;
    if (wantsPhoto) {
        // Only the photo the document names goes with it.
        photo = photoNamedIn(openDocument);
        if (photo.isEmpty()) {
            loaded.error = u"the document names no photo file"_s;
            return loaded;
        }
        QImageReader reader(QDir(open).filePath(photo), "jpeg");
        openProposal->photo.image = reader.read();
        if (openProposal->photo.image.isNull()) {
            loaded.error = u"the photo cannot be read: "_s + reader.errorString();
            return loaded;
        }
    }
    if (const std::optional<ProposalId> id = parseProposalId(QFileInfo(open).fileName())) {
        openProposal->record.number = id->number;
        openProposal->record.revision = id->revision;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_keptFolder = open;
        m_keptPhoto = photo;
        m_photoOwed = false;
    }
    loaded.status = Loaded::Status::Ok;
    loaded.proposal = std::move(*openProposal);
    return loaded;
}

QList<ProposalStore::Entry> ProposalStore::listLibrary(const QString &libraryFolder)
{
    QList<Entry> entries;
    for (const QString &id : idsIn(libraryFolder)) {
        const QDir folder(QDir(libraryFolder).filePath(id));
        const QString path = folder.filePath(kDocument);
        Entry entry;
        entry.id = id;
        entry.fileTime = QFileInfo(path).lastModified();
        QString error;
        if (!QFileInfo::exists(path)) {
            // Set aside at a start: listed as damaged, dated by what was moved.
            const QFileInfoList aside =
                folder.entryInfoList({kDocument + u".bad-*"_s}, QDir::AllEntries, QDir::Time);
            if (aside.isEmpty())
                continue;
            entry.damaged = true;
            entry.fileTime = aside.first().lastModified();
            entries << entry;
            continue;
        }
        const QByteArray document = readBounded(path, &error);
        ProposalRead read = error.isEmpty() ? proposalFromJson(document) : ProposalRead{};
        if (!read.proposal) {
            entry.damaged = true;
            entries << entry;
            continue;
        }
        entry.proposal = std::move(*read.proposal);
        if (const std::optional<ProposalId> parsed = parseProposalId(id)) {
            entry.proposal.record.number = parsed->number;
            entry.proposal.record.revision = parsed->revision;
        }
        if (read.wantsPhoto)
            if (const QString photo = photoNamedIn(document); !photo.isEmpty())
                entry.photoPath = folder.filePath(photo);
        entries << entry;
    }
    const auto when = [](const Entry &e) { return e.damaged ? e.fileTime : e.proposal.changed; };
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        return when(a) != when(b) ? when(a) > when(b) : a.id > b.id;
    });
    return entries;
}

ProposalStore::Loaded ProposalStore::open(const QString &id)
{
    waitForWrites();
    Loaded loaded;
    loaded.status = Loaded::Status::Bad;
    const QString folder = folderOf(id);
    const QString path = QDir(folder).filePath(kDocument);
    if (!parseProposalId(id) || !QFileInfo::exists(path)) {
        loaded.error = u"no such proposal: "_s + id;
        return loaded;
    }
    QString error;
    const QByteArray document = readBounded(path, &error);
    ProposalRead read = error.isEmpty() ? proposalFromJson(document) : ProposalRead{};
    if (!read.proposal) {
        loaded.error = error.isEmpty() ? read.error : error;
        return loaded;
    }
    QString photo;
    if (read.wantsPhoto) {
        photo = photoNamedIn(document);
        QImageReader reader(QDir(folder).filePath(photo), "jpeg");
        read.proposal->photo.image = photo.isEmpty() ? QImage() : reader.read();
        if (read.proposal->photo.image.isNull()) {
            loaded.error = u"the photo cannot be read"_s;
            return loaded;
        }
    }
    const std::optional<ProposalId> parsed = parseProposalId(id);
    read.proposal->record.number = parsed->number;
    read.proposal->record.revision = parsed->revision;
    {
        QMutexLocker lock(&m_mutex);
        m_folder = folder;
        m_keptFolder = folder;
        m_keptPhoto = photo;
        m_photoOwed = false;
    }
    loaded.status = Loaded::Status::Ok;
    loaded.proposal = std::move(*read.proposal);
    return loaded;
}

QString ProposalStore::revise(const QString &id, const QDateTime &now, QString *error)
{
    waitForWrites();
    QString ignored;
    QString &why = error ? *error : ignored;
    const std::optional<ProposalId> parsed = parseProposalId(id);
    const QDir from(folderOf(id));
    const QByteArray document = parsed ? readBounded(from.filePath(kDocument), &why) : QByteArray();
    ProposalRead read = why.isEmpty() ? proposalFromJson(document) : ProposalRead{};
    if (!read.proposal) {
        if (why.isEmpty())
            why = parsed ? read.error : u"no such proposal"_s;
        return {};
    }
    // The photo goes over as its bytes: a new encoding would lose detail.
    QString photo;
    QByteArray photoBytes;
    if (read.wantsPhoto) {
        photo = photoNamedIn(document);
        QFile file(from.filePath(photo));
        if (photo.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            why = u"the photo cannot be read"_s;
            return {};
        }
        photoBytes = file.readAll();
        // The document says a photo goes with it; its pixels are the bytes copied.
        read.proposal->photo.image = QImage(1, 1, QImage::Format_RGB32);
    }
    Proposal next = std::move(*read.proposal);
    next.record.revision = 0;
    const ProposalId nextId{parsed->number, nextRevision(parsed->number, usedIds())};
    if (nextId.revision > bounds::kMaxRevision) {
        why = u"no revision left"_s;
        return {};
    }
    next.record.created = now;
    next.record.exported = false;
    next.record.exportFolder.clear();
    // A revision is a new version for the customer to sign.
    next.signature = {};
    next.screen.signatureInk.clear();
    next.changed = now;
    next.ended = false;
    const QString id2 = proposalIdText(nextId);
    const QString to = folderOf(id2);
    {
        QMutexLocker lock(&m_mutex);
        m_issued << id2;
    }
    int failed = makeFolder(to);
    if (!failed && !photo.isEmpty())
        failed = writeDurably(QDir(to).filePath(photo), photoBytes);
    if (!failed)
        failed = writeDurably(QDir(to).filePath(kDocument), documentNaming(next, photo, to));
    if (failed) {
        why = errorText(u"cannot write the new revision"_s, failed);
        return {};
    }
    return id2;
}

bool ProposalStore::trash(const QString &id, const QDateTime &now, QString *error)
{
    waitForWrites();
    QString ignored;
    QString &why = error ? *error : ignored;
    const QString from = folderOf(id);
    if (!parseProposalId(id) || !QFileInfo(from).isDir()) {
        why = u"no such proposal"_s;
        return false;
    }
    // What cannot be read is set aside for good, never emptied.
    QString unread;
    const QByteArray document = readBounded(QDir(from).filePath(kDocument), &unread);
    const bool damaged = !unread.isEmpty() || !proposalFromJson(document).proposal;
    const QString bin = QDir(m_library).filePath(damaged ? kSetAside : kTrash);
    int failed = makeFolder(bin);
    if (!failed && !damaged)
        failed = writeDurably(QDir(bin).filePath(id + kDeleted),
                              now.toString(Qt::ISODateWithMs).toLatin1());
    // One rename moves the document and its photo together.
    if (!failed)
        failed = m_files->rename(from, QDir(bin).filePath(id));
    if (!failed)
        failed = m_files->syncFolder(bin);
    if (!failed)
        failed = m_files->syncFolder(m_library);
    if (failed)
        why = errorText(u"cannot move "_s + id, failed);
    return !failed;
}

bool ProposalStore::restore(const QString &id, QString *error)
{
    waitForWrites();
    QString ignored;
    QString &why = error ? *error : ignored;
    for (const QString &place : {kTrash, kSetAside}) {
        const QDir bin(QDir(m_library).filePath(place));
        if (!parseProposalId(id) || !QFileInfo(bin.filePath(id)).isDir())
            continue;
        int failed = m_files->rename(bin.filePath(id), folderOf(id));
        if (!failed)
            failed = m_files->syncFolder(m_library);
        if (!failed)
            failed = m_files->syncFolder(bin.path());
        if (failed) {
            why = errorText(u"cannot put back "_s + id, failed);
            return false;
        }
        m_files->remove(bin.filePath(id + kDeleted));
        return true;
    }
    why = u"not in the trash: "_s + id;
    return false;
}

void ProposalStore::emptyTrash(const QDateTime &now)
{
    const QDir bin(QDir(m_library).filePath(kTrash));
    for (const QString &id : idsIn(bin.path())) {
        QFile stamp(bin.filePath(id + kDeleted));
        const QDateTime deleted =
            stamp.open(QIODevice::ReadOnly)
                ? QDateTime::fromString(QString::fromLatin1(stamp.read(bounds::kMaxTimeLength)),
                                        Qt::ISODateWithMs)
                : QFileInfo(bin.filePath(id)).lastModified();
        stamp.close();
        if (!isTrashExpired(deleted, now))
            continue;
        // Noted first: a number is never given again, even should the removal stop.
        QFile retired(QDir(m_library).filePath(kRetired));
        QByteArray lines;
        if (retired.open(QIODevice::ReadOnly))
            lines = retired.readAll();
        retired.close();
        if (!lines.split('\n').contains(id.toLatin1())) {
            lines += id.toLatin1() + '\n';
            if (const int failed = writeDurably(retired.fileName(), lines)) {
                qWarning("the trash is not emptied: %s", qPrintable(qt_error_string(failed)));
                return;
            }
        }
        QDir(bin.filePath(id)).removeRecursively();
        m_files->remove(stamp.fileName());
    }
    m_files->syncFolder(bin.path());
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
    if (m_next && m_nextFolder != m_folder) {
        // Another proposal's last change is written before the current one's.
        const QString folder = m_nextFolder;
        const Proposal earlier = *std::exchange(m_next, std::nullopt);
        const bool photo = m_nextPhoto;
        (void)QtConcurrent::run(
            &m_pool, [this, folder, earlier, photo] { writeNow(folder, earlier, photo); });
    }
    m_nextPhoto = withPhoto || (m_next && m_nextPhoto);
    m_next = proposal;
    m_nextFolder = m_folder;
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
    QString folder;
    bool withPhoto = false;
    {
        QMutexLocker lock(&m_mutex);
        if (generation != m_generation)
            return;
        proposal = std::exchange(m_next, std::nullopt);
        folder = m_nextFolder;
        withPhoto = m_nextPhoto;
        m_taskQueued = false;
    }
    if (!proposal)
        return;
    const Written written = writeNow(folder, *proposal, withPhoto);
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

QString ProposalStore::keptPhotoIn(const QString &folder)
{
    QMutexLocker lock(&m_mutex);
    if (m_keptFolder != folder) {
        // Another proposal than the last written: what its document on disk names.
        m_keptFolder = folder;
        m_photoOwed = false;
        QString error;
        const QString path = QDir(folder).filePath(kDocument);
        m_keptPhoto = QFileInfo::exists(path) ? photoNamedIn(readBounded(path, &error)) : QString();
        if (!m_keptPhoto.isEmpty() && !QFileInfo::exists(QDir(folder).filePath(m_keptPhoto)))
            m_keptPhoto.clear();
    }
    return m_keptPhoto;
}

ProposalStore::Written ProposalStore::writeNow(const QString &folder, const Proposal &proposal,
                                               bool withPhoto)
{
    const bool hasPhoto = proposal.hasPhoto();
    bool writePhoto = false;
    QString photo;
    keptPhotoIn(folder);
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
    if (const int error = makeFolder(folder))
        fail(u"cannot make "_s + folder, error);
    // The photo goes first, under a new name; the document that names it
    // follows. Until then the document on disk names the photo before it,
    // which is still there.
    if (written.ok && writePhoto) {
        const QByteArray jpeg = photoJpeg(proposal.photo.image);
        if (jpeg.isEmpty()) {
            fail(u"cannot encode the photo"_s, 0);
        } else {
            photo = nextPhotoName(folder);
            if (const int error = writeDurably(QDir(folder).filePath(photo), jpeg))
                fail(u"cannot write the photo "_s + photo, error);
        }
    }
    if (written.ok)
        if (const int error = writeDurably(QDir(folder).filePath(kDocument),
                                           documentNaming(proposal, photo, folder)))
            fail(u"cannot write the document"_s, error);
    if (written.ok)
        removePhotosExcept(folder, photo);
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

int ProposalStore::makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return 0;
    // A new folder survives a power cut once the folder that holds it is synced.
    if (folder == m_dataFolder || !folder.startsWith(m_dataFolder)) {
        errno = 0;
        if (!QDir().mkpath(folder))
            return errno ? errno : EIO;
        return m_files->syncFolder(QFileInfo(folder).absolutePath());
    }
    const QString parent = QFileInfo(folder).absolutePath();
    if (const int error = makeFolder(parent))
        return error;
    if (const int error = m_files->makeFolder(folder))
        return error;
    return m_files->syncFolder(parent);
}

QByteArray ProposalStore::documentJson(const Proposal &proposal, const QString &photoFile)
{
    QJsonObject root = QJsonDocument::fromJson(proposalToJson(proposal)).object();
    QJsonObject photoPart = root.value(u"photo"_s).toObject();
    if (!photoFile.isEmpty())
        photoPart.insert(u"file"_s, photoFile);
    root.insert(u"photo"_s, photoPart);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray ProposalStore::photoJpeg(const QImage &image)
{
    // The last photo's bytes are kept: the work in progress and the export's copy
    // both write the same photo, which takes longer to encode than all else they
    // write. An image's key changes with any change of its pixels.
    static QMutex lastMutex;
    static qint64 lastKey = 0;
    static QByteArray last;
    {
        QMutexLocker lock(&lastMutex);
        if (!image.isNull() && image.cacheKey() == lastKey)
            return last;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPEG", kPhotoQuality))
        return {};
    QMutexLocker lock(&lastMutex);
    lastKey = image.cacheKey();
    last = jpeg;
    return jpeg;
}

int ProposalStore::writeDurably(const QString &path, const QByteArray &bytes)
{
    return zyv::writeDurably(*m_files, path, bytes);
}

QString ProposalStore::nextPhotoName(const QString &folder) const
{
    // Past every photo in the folder, named or not, so that no file a
    // document names is ever written over.
    int last = 0;
    const QStringList entries = QDir(folder).entryList({u"photo-*"_s}, QDir::AllEntries);
    for (QString entry : entries) {
        if (entry.endsWith(kTemp))
            entry.chop(kTemp.size());
        const QRegularExpressionMatch match = photoName().match(entry);
        if (match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    return u"photo-%1.jpg"_s.arg(last + 1);
}

void ProposalStore::removePhotosExcept(const QString &in, const QString &named)
{
    const QDir folder(in);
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
    QString folder;
    bool owed = false, withPhoto = false;
    {
        QMutexLocker lock(&m_mutex);
        ++m_generation;
        folder = m_folder;
        // What waited for another proposal is still written; the current one's
        // last state is the ended one.
        if (m_next && m_nextFolder != folder) {
            const QString other = m_nextFolder;
            const Proposal earlier = *m_next;
            const bool photo = m_nextPhoto;
            (void)QtConcurrent::run(
                &m_pool, [this, other, earlier, photo] { writeNow(other, earlier, photo); });
        }
        // A write of the current one not made yet (its task has not begun) is
        // made as the ended one, its photo with it: the document may not be on
        // disk at all yet, or name the photo before.
        owed = m_next && m_nextFolder == folder;
        withPhoto = owed && m_nextPhoto;
        m_next.reset();
        m_taskQueued = false;
        m_lastError.clear();
    }
    if (owed) {
        (void)QtConcurrent::run(&m_pool, [this, folder, ended, withPhoto] {
            // Where it cannot be written, the document before it is marked or
            // named, and the failure is the ended work's alone, as endNow's.
            if (!writeNow(folder, ended, withPhoto).ok) {
                {
                    QMutexLocker lock(&m_mutex);
                    m_lastError.clear();
                }
                endNow(folder, ended);
            }
        });
        return;
    }
    (void)QtConcurrent::run(&m_pool, [this, folder, ended] { endNow(folder, ended); });
}

void ProposalStore::endNow(const QString &folder, const Proposal &proposal)
{
    // The proposal stays in the library, closed: the document says so. Where
    // it cannot (a read-only folder), it is named as never to be offered.
    const QString path = QDir(folder).filePath(kDocument);
    if (!QFileInfo::exists(path))
        return;
    const QString photo = keptPhotoIn(folder);
    const int error = writeDurably(path, documentNaming(proposal, photo, folder));
    if (!error) {
        removePhotosExcept(folder, photo);
        return;
    }
    qWarning("ended work could not be marked: %s", qPrintable(qt_error_string(error)));
    markNotOffered(kEnded, identityOf(path));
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
    const QString folder = this->folder();
    (void)QtConcurrent::run(&m_pool, [this, folder] { discardNow(folder); });
}

bool ProposalStore::discardNow(const QString &folder)
{
    const int error = m_files->remove(QDir(folder).filePath(kDocument));
    const bool gone = error == 0 || error == ENOENT;
    removePhotosExcept(folder, {});
    {
        QMutexLocker lock(&m_mutex);
        if (m_keptFolder == folder)
            m_keptPhoto.clear();
    }
    if (!gone)
        return false;
    // The folder goes too, unless it holds files moved aside.
    QDir().rmdir(folder);
    return true;
}

QString ProposalStore::moveAside(const QDateTime &when)
{
    waitForWrites();
    // The next load goes on past it, moved or not.
    m_skipped << folder();
    const QString suffix = u".bad-"_s + when.toString(u"yyyyMMdd-HHmmss"_s);
    const QDir folder(this->folder());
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
    m_files->syncFolder(folder.path());
    {
        QMutexLocker lock(&m_mutex);
        if (m_keptFolder == folder.path())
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
