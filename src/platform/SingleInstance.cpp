#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcInstance, "zyv.instance", QtInfoMsg)

namespace zyv {

namespace {

// What a later launch sends, followed by its activation token, and the answer.
constexpr QByteArrayView kLaunched = "launched ";
constexpr QByteArrayView kAnswer = "front\n";
// Longer lines are not from a launch of this application.
constexpr qint64 kMaxLine = 4096;
// How long a later launch looks for the running one's channel: the holder
// opens it once its first frame is out, a moment after taking the lock.
constexpr int kFindServerMs = 5000;

QString userId()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// The channel's name, the same for every launch of one user on one data
// folder; hashed, since a local socket's path is short.
QString serverNameFor(const QString &folder)
{
    const QByteArray key = (userId() + u'\n' + QDir(folder).absolutePath()).toUtf8();
    return u"zyv-proposal-"_s +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
}

} // namespace

QtSingleInstance::QtSingleInstance(const QString &dataFolder, int answerMs)
    : m_folder(dataFolder), m_lock(QDir(dataFolder).filePath(u"instance.lock"_s)),
      m_serverName(serverNameFor(dataFolder)), m_answerMs(answerMs)
{
    // A lock whose holder has died is taken over at once (its process is
    // gone); one whose holder lives is never taken, however old, since the
    // holder keeps a native lock on the file too. The stale time only frees
    // a lock file that names no process (one cut short by a full disk).
}

QtSingleInstance::~QtSingleInstance()
{
    if (m_holding.joinable())
        m_holding.join();
}

bool QtSingleInstance::lockStands() const
{
    return QFileInfo::exists(m_lock.fileName());
}

bool QtSingleInstance::tryHold()
{
    if (m_lock.isLocked())
        return true;
    QDir().mkpath(m_folder);
    return m_lock.tryLock(0);
}

void QtSingleInstance::holdInBackground()
{
    if (!m_holding.joinable())
        m_holding = std::thread([this] { tryHold(); });
}

SingleInstance::Claim QtSingleInstance::claim()
{
    if (m_holding.joinable())
        m_holding.join();
    const QDeadlineTimer finding(kFindServerMs);
    for (;;) {
        if (tryHold()) {
            qCDebug(lcInstance) << "holding" << m_lock.fileName();
            return Claim::Held;
        }
        const Answer answer = handOver();
        if (answer == Answer::Given)
            return Claim::HandedOver;
        if (m_lock.error() != QLockFile::LockFailedError) {
            // No lock can be made here, and no running instance answers.
            qCWarning(lcInstance) << "cannot make the lock" << m_lock.fileName()
                                  << "; running without it";
            return Claim::Unguarded;
        }
        if (answer == Answer::Silent || finding.hasExpired())
            return Claim::Refused;
        QThread::msleep(100);
    }
}

QtSingleInstance::Answer QtSingleInstance::handOver() const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(1000))
        return Answer::NoChannel;
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN").left(kMaxLine / 2);
    socket.write(kLaunched.toByteArray() + token + '\n');
    socket.waitForBytesWritten(1000);
    const QDeadlineTimer answering(m_answerMs);
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() < kMaxLine) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(int(answering.remainingTime())))
            break;
        answer += socket.readAll();
    }
    qCDebug(lcInstance) << "the running instance answered" << answer;
    return answer == kAnswer ? Answer::Given : Answer::Silent;
}

void QtSingleInstance::listen(Launched launched)
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the lock's holder listens: a channel left behind is a dead holder's.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        qCWarning(lcInstance) << "cannot listen as" << m_serverName << m_server->errorString();
        return;
    }
    qCDebug(lcInstance) << "listening as" << m_server->fullServerName();
    QLocalServer *server = m_server.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, launched] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, launched] {
                if (!socket->canReadLine()) {
                    if (socket->bytesAvailable() > kMaxLine)
                        socket->abort();
                    return;
                }
                const QByteArray line = socket->readLine(kMaxLine).trimmed();
                if (!line.startsWith(kLaunched.trimmed())) {
                    socket->abort();
                    return;
                }
                const QString token =
                    QString::fromUtf8(line.mid(kLaunched.trimmed().size()).trimmed());
                qCDebug(lcInstance) << "told of a later launch";
                launched(token);
                socket->write(kAnswer.toByteArray());
                socket->disconnectFromServer();
            });
        }
    });
}

} // namespace zyv
