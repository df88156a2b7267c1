// One running instance per user on a data folder: a lock held in the folder,
// and a local channel on which a later launch hands itself to the running one.
#pragma once

#include <QLockFile>
#include <QLoggingCategory>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

class QLocalServer;

// Diagnostics of the one-instance rule; silent unless "zyv.instance.debug=true" is set.
Q_DECLARE_LOGGING_CATEGORY(lcInstance)

namespace zyv {

class SingleInstance
{
public:
    enum class Claim
    {
        Held,       // this process holds the data folder
        Unguarded,  // the lock cannot be made there (a read-only folder): runs without it
        HandedOver, // another process holds it and was told of this launch
        Refused,    // another process holds it and did not answer
    };
    // What a later launch passes on: the desktop's activation token, where it gave one.
    using Launched = std::function<void(const QString &activationToken)>;

    virtual ~SingleInstance() = default;
    // Whether a lock stands in the folder already: an instance runs, or one
    // died. A launch that finds none may show its first frame while it takes
    // the lock.
    virtual bool lockStands() const = 0;
    // Starts taking the lock where it is free, off this thread (the lock's
    // write is synced to disk, which can take a while); claim() finishes it.
    virtual void holdInBackground() = 0;
    // Takes the data folder for this process (held already, or now), or hands
    // this launch to the one that holds it. Needs an application object, not
    // an event loop; blocks for at most a few seconds while the running one
    // answers.
    virtual Claim claim() = 0;
    // Once held, on the event loop: each later launch calls launched.
    virtual void listen(Launched launched) = 0;
};

class QtSingleInstance : public SingleInstance
{
public:
    // How long a later launch waits for the running one to answer; it is
    // busy for a moment while it builds its stage.
    static constexpr int kAnswerMs = 10000;

    explicit QtSingleInstance(const QString &dataFolder, int answerMs = kAnswerMs);
    ~QtSingleInstance() override;
    bool lockStands() const override;
    void holdInBackground() override;
    Claim claim() override;
    void listen(Launched launched) override;

    QString lockPath() const { return m_lock.fileName(); }
    QString serverName() const { return m_serverName; }

private:
    enum class Answer
    {
        Given,
        NoChannel,
        Silent,
    };
    bool tryHold();
    Answer handOver() const;

    QString m_folder;
    QLockFile m_lock;
    QString m_serverName;
    int m_answerMs;
    std::unique_ptr<QLocalServer> m_server;
    std::thread m_holding;
};

} // namespace zyv
