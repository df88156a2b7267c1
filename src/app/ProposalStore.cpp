#include "app/ProposalStore.h"
#include "app/ProposalBounds.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

const QString kFolder = u"proposal-in-progress"_s;
const QString kDocument = u"proposal.json"_s;
const QString kPhoto = u"photo.jpg"_s;
// JPEG quality of the held photo: a plan drawing stays readable.
constexpr int kPhotoQuality = 90;

} // namespace

ProposalStore::ProposalStore(const QString &dataFolder)
    : m_folder(QDir(dataFolder).filePath(kFolder))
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
    return QDir(m_folder).filePath(kPhoto);
}

ProposalStore::Loaded ProposalStore::load() const
{
    Loaded loaded;
    QFile file(documentPath());
    if (!file.exists())
        return loaded;
    loaded.status = Loaded::Status::Bad;
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.error = file.errorString();
        return loaded;
    }
    // A huge file is refused before it is read: the parser alone would exhaust memory.
    const QByteArray json = file.read(bounds::kMaxDocumentBytes + 1);
    if (json.size() > bounds::kMaxDocumentBytes) {
        loaded.error = u"larger than a proposal document (%1 bytes)"_s.arg(file.size());
        return loaded;
    }
    ProposalRead read = proposalFromJson(json);
    if (!read.proposal) {
        loaded.error = read.error;
        return loaded;
    }
    if (read.wantsPhoto) {
        QImageReader reader(photoPath(), "jpeg");
        read.proposal->photo.image = reader.read();
        if (read.proposal->photo.image.isNull()) {
            loaded.error = u"the photo cannot be read: "_s + reader.errorString();
            return loaded;
        }
    }
    loaded.status = Loaded::Status::Ok;
    loaded.proposal = std::move(*read.proposal);
    return loaded;
}

void ProposalStore::write(const Proposal &proposal, bool withPhoto)
{
    QMutexLocker lock(&m_mutex);
    // A copy is cheap (the image is shared); both encodings run on the worker.
    m_nextPhoto = withPhoto || (m_next && m_nextPhoto) || m_photoOwed;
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
        withPhoto = m_nextPhoto || m_photoOwed;
        m_taskQueued = false;
    }
    if (proposal)
        writeNow(proposalToJson(*proposal), proposal->photo.image, withPhoto, proposal->hasPhoto());
}

void ProposalStore::writeNow(const QByteArray &document, const QImage &photo, bool withPhoto,
                             bool hasPhoto)
{
    QString error;
    if (!QDir().mkpath(m_folder))
        error = u"cannot create "_s + m_folder;
    // A new photo goes before the document and an old one goes after it, so that
    // a document on disk never names a photo that is not there.
    if (error.isEmpty() && withPhoto && hasPhoto) {
        QSaveFile file(photoPath());
        if (!file.open(QIODevice::WriteOnly) || !photo.save(&file, "JPEG", kPhotoQuality) ||
            !file.commit())
            error = u"cannot write the photo: "_s + file.errorString();
    }
    if (error.isEmpty()) {
        QSaveFile file(documentPath());
        if (!file.open(QIODevice::WriteOnly) || file.write(document) != document.size() ||
            !file.commit())
            error = u"cannot write the document: "_s + file.errorString();
    }
    if (error.isEmpty() && !hasPhoto)
        QFile::remove(photoPath());
    QMutexLocker lock(&m_mutex);
    m_lastWriter = QThread::currentThread();
    m_lastError = error;
    // A photo that did not reach the disk goes with the next write, or the
    // document would name a photo that is not there.
    if (withPhoto && hasPhoto)
        m_photoOwed = !error.isEmpty();
    if (error.isEmpty())
        ++m_writes;
    else
        qWarning("work in progress not kept: %s", qPrintable(error));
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

void ProposalStore::discardNow()
{
    QFile::remove(documentPath());
    QFile::remove(photoPath());
    // The folder goes too, unless it holds files moved aside.
    QDir().rmdir(m_folder);
}

QString ProposalStore::moveAside(const QDateTime &when)
{
    waitForWrites();
    const QString suffix = u".bad-"_s + when.toString(u"yyyyMMdd-HHmmss"_s);
    QString moved;
    for (const QString &path : {documentPath(), photoPath()}) {
        if (!QFile::exists(path))
            continue;
        QString target = path + suffix;
        // Two bad files in one second keep both.
        for (int n = 2; QFile::exists(target); ++n)
            target = path + suffix + u'-' + QString::number(n);
        QFile::rename(path, target);
        if (path == documentPath())
            moved = target;
    }
    return moved;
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
