// Keeps the proposal in progress in one folder: the document and, when there
// is one, the held photo. Writes run one after another on a worker thread, so
// that encoding the photo never holds up a touch.
#pragma once

#include "app/Proposal.h"

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <atomic>

class QThread;

namespace zyv {

class ProposalStore
{
public:
    // folder is the data folder; the proposal is kept in a folder inside it.
    explicit ProposalStore(const QString &dataFolder);
    // Waits for the writes in flight: a closed window keeps what was queued.
    ~ProposalStore();

    QString folder() const { return m_folder; }
    QString documentPath() const;
    QString photoPath() const;

    struct Loaded
    {
        enum class Status
        {
            None, // nothing is kept
            Ok,
            Bad, // a document is there but cannot be restored
        };
        Status status = Status::None;
        Proposal proposal;
        QString error;
    };
    // Reads what the last run kept (photo included). Runs at start-up only.
    Loaded load() const;

    // Queues a write of the document, and of the photo when withPhoto (the
    // photo file is removed when the proposal holds none). A write still waiting
    // for the worker is replaced by the newer one, so a slow disk never piles
    // up writes.
    void write(const Proposal &proposal, bool withPhoto);
    // Queues the removal of the kept proposal.
    void discard();
    // Renames the kept files aside with ".bad-" and the given time stamp; nothing
    // is deleted. Returns the new document path.
    QString moveAside(const QDateTime &when);
    // Blocks until every queued write and removal has run.
    void waitForWrites();

    // For tests: how many documents were written, and on which thread the last one.
    int writesDone() const { return m_writes.load(); }
    QThread *lastWriterThread() const;
    // The last failure to write, empty when the last write succeeded.
    QString lastError() const;

private:
    void drain(quint64 generation);
    void writeNow(const QByteArray &document, const QImage &photo, bool withPhoto, bool hasPhoto);
    void discardNow();

    QString m_folder;
    QThreadPool m_pool;
    std::atomic<int> m_writes = 0;
    mutable QMutex m_mutex;
    // The newest proposal not yet taken by the worker, and whether a task will
    // take it; a discard starts a new generation, so nothing queued before it
    // is written after it.
    std::optional<Proposal> m_next;
    bool m_nextPhoto = false;
    bool m_taskQueued = false;
    quint64 m_generation = 0;
    bool m_photoOwed = false;
    QThread *m_lastWriter = nullptr;
    QString m_lastError;
};

} // namespace zyv
