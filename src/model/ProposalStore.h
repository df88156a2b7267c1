// Keeps every proposal in the library, one folder each (proposals/<id>/): the
// document and, when there is one, the held photo, in a file of its own name
// that the document names. One of them is the store's current proposal, the
// one written; the open one (not ended) is offered at the next start.
// Writes run one after another on a worker thread, so that encoding the photo
// never holds up a touch. A write counts only when every call of it succeeded:
// each file is written beside its place, synced, renamed into place, and the
// folder synced, so that after a kill or a power cut the folder holds the last
// whole write or the one before it, never a mix of the two.
#pragma once

#include "model/Proposal.h"
#include "platform/Files.h"

#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>

class QObject;
class QThread;

namespace zyv {

class ProposalStore
{
public:
    // dataFolder is the data folder; the library is a folder inside it.
    // files carry out the writes (the machine's own calls when none is given).
    explicit ProposalStore(const QString &dataFolder, Files *files = nullptr);
    // Waits for the writes in flight: a closed window keeps what was queued.
    ~ProposalStore();

    // The library: a folder per proposal, named by its id.
    QString libraryFolder() const;
    // The current proposal's folder and id: the last library folder until a
    // load, a begin or an open makes another current.
    QString folder() const;
    QString currentId() const;
    QString documentPath() const;
    // The photo file the kept document names; empty when it names none.
    QString photoPath() const;
    // Beside the folder: the documents in it that no start may offer, because
    // the user ended them or they were reported damaged, and they could not be
    // removed or moved aside.
    QString notOfferedPath() const;

    struct Loaded
    {
        enum class Status
        {
            None, // nothing is kept
            Ok,
            Bad,   // a document is there but cannot be restored
            Ended, // the user ended it; it is never offered
        };
        Status status = Status::None;
        Proposal proposal;
        QString error;
        // A bad document that was reported at an earlier start already.
        bool reported = false;
    };
    // Finds the open proposal of the library (photo included) and makes it
    // current; the folder of the last run's work in progress (formats 1 and 2)
    // joins the library first, numbered for the day of its last change. A bad
    // document is made current and reported, one at a time: the next load
    // goes on past it. Runs at start-up only.
    Loaded load(const QDateTime &now = QDateTime::currentDateTime());
    // One proposal of the library as the library screen lists it.
    struct Entry
    {
        QString id;
        // The document without the photo's pixels.
        Proposal proposal;
        // The photo the document names, empty when it has none.
        QString photoPath;
        // A document that cannot be read (or was set aside at a start), and
        // when it was last written.
        bool damaged = false;
        QDateTime fileTime;
    };
    // Every proposal of the library, newest change first (a damaged one by
    // its file's time).
    QList<Entry> list() const { return listLibrary(m_library); }
    // The same of the library folder given: it needs no store, so that a
    // worker may read it while the store goes.
    static QList<Entry> listLibrary(const QString &libraryFolder);
    // Reads the proposal id (photo included) and makes it current.
    Loaded open(const QString &id);

    // Copies the proposal id into its next revision (the same number, status
    // 作成中, created and changed now, not ended) and gives the new id; empty
    // when it could not be read or written (error says why). The earlier
    // revision is only read.
    QString revise(const QString &id, const QDateTime &now, QString *error = nullptr);

    // Moves the proposal id out of the list, into the library's trash (a
    // damaged one into the folder of those set aside, which is never emptied);
    // restore puts it back as it was. Both give false with error on failure.
    bool trash(const QString &id, const QDateTime &now, QString *error = nullptr);
    bool restore(const QString &id, QString *error = nullptr);
    // Removes what has been in the trash longer than kTrashDays; the ids are
    // noted as used, so that no number is given again. Runs at start-up.
    void emptyTrash(const QDateTime &now);

    // A new proposal, current from now on: its number is the next of the
    // day's, revision 1, created now. Its folder is made at its first write.
    ProposalRecord begin(const QDateTime &now);

    // How a write of the proposal in progress went: the error number of the
    // failed call (0 when there was none to give), and a text for the log.
    struct Written
    {
        bool ok = true;
        int osError = 0;
        QString error;
    };
    // After each write of write(), report runs on the context's thread. The
    // context must outlive the store.
    void reportTo(QObject *context, std::function<void(const Written &)> report);

    // Queues a write of the document, and of the photo when withPhoto (or when
    // the proposal's photo has not reached the disk yet). A write still waiting
    // for the worker is replaced by the newer one, so a slow disk never piles
    // up writes.
    void write(const Proposal &proposal, bool withPhoto);
    // The user ended the proposal: its document is written once more saying so
    // (never to be offered), then the kept files are removed. Where neither
    // can be done, the document is named in notOfferedPath.
    void end(const Proposal &proposal);
    // Queues the removal of the kept proposal.
    void discard();
    // Renames the kept files aside with ".bad-" and the given time stamp;
    // nothing is deleted. Returns the new document path, empty when the
    // document could not be moved (it is then named in notOfferedPath, so
    // that it is reported once).
    QString moveAside(const QDateTime &when);
    // Blocks until every queued write and removal has run.
    void waitForWrites();

    // The document as a proposal folder keeps it, naming the photo file beside
    // it (none when photoFile is empty).
    static QByteArray documentJson(const Proposal &proposal, const QString &photoFile);
    // The photo as a proposal folder keeps it (JPEG); empty when it cannot be encoded.
    static QByteArray photoJpeg(const QImage &image);

    // For tests: how many documents were written, and on which thread the last one.
    int writesDone() const { return m_writes.load(); }
    QThread *lastWriterThread() const;
    // The last failure to write, empty when the last write succeeded.
    QString lastError() const;

private:
    void drain(quint64 generation);
    // Removes the kept files; true when no document is left.
    bool discardNow(const QString &folder);
    // Writes a file beside path, syncs it, renames it into place and syncs the folder.
    int writeDurably(const QString &path, const QByteArray &bytes);
    Written writeNow(const QString &folder, const Proposal &proposal, bool withPhoto);
    void endNow(const QString &folder, const Proposal &proposal);
    int makeFolder(const QString &folder);
    QString nextPhotoName(const QString &folder) const;
    void removePhotosExcept(const QString &folder, const QString &named);
    // The worker's record of the photo the document on disk in folder names.
    QString keptPhotoIn(const QString &folder);
    void migrate(const QDateTime &now);
    // Every id in the library and its trash, and those issued in this run.
    QStringList usedIds() const;
    QString folderOf(const QString &id) const;
    // A document's mark in notOfferedPath ("ended", "damaged"), empty when it has none.
    QString notOfferedMark(const QByteArray &identity) const;
    void markNotOffered(const QString &mark, const QByteArray &identity);

    QString m_dataFolder;
    QString m_library;
    // Guarded by m_mutex: the worker takes it with each task.
    QString m_folder;
    QStringList m_issued;
    // Bad documents moved aside (or not movable) in this run.
    QStringList m_skipped;
    bool m_trashEmptied = false;
    Files *m_files;
    QThreadPool m_pool;
    std::atomic<int> m_writes = 0;
    mutable QMutex m_mutex;
    // The newest proposal not yet taken by the worker, and whether a task will
    // take it; a discard starts a new generation, so nothing queued before it
    // is written after it.
    std::optional<Proposal> m_next;
    QString m_nextFolder;
    bool m_nextPhoto = false;
    bool m_taskQueued = false;
    quint64 m_generation = 0;
    bool m_photoOwed = false;
    // The photo file the document on disk in m_keptFolder names.
    QString m_keptFolder;
    QString m_keptPhoto;
    QThread *m_lastWriter = nullptr;
    QString m_lastError;
    QObject *m_reportContext = nullptr;
    std::function<void(const Written &)> m_report;
};

} // namespace zyv
