// The update request against a real local HTTPS server: one deadline for the
// whole request and a bound on the body, both while the reply arrives.
// The server's certificate is a test fixture (data/test-server.*), trusted
// only by these tests.
#include "platform/UpdateFetch.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

using zyv::QtUpdateFetch;
using zyv::UpdateFetchConfig;

namespace {

QStringList g_log;
QtMessageHandler g_previous = nullptr;

void keepUpdateLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArrayView(context.category) == "zyv.update")
        g_log.append(message);
    else if (g_previous)
        g_previous(type, context, message);
}

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ZYV_TEST_DATA "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing test fixture %s", name);
    return file.readAll();
}

QSslCertificate serverCertificate()
{
    return QSslCertificate(fixture("test-server.crt"), QSsl::Pem);
}

// One HTTPS server on 127.0.0.1 that answers every request in one of a few ways.
class LocalServer : public QSslServer
{
public:
    enum class Reply
    {
        Whole,       // header with the length, the body, then closes
        Endless,     // header without a length, then body bytes, never closes
        Announced,   // header announcing a body of 10 MiB, then nothing
        Trickle,     // header with the length, then one byte every 50 ms
        NoHandshake, // takes the connection and never answers the TLS hello
    };

    explicit LocalServer(Reply reply, QByteArray body = {})
        : m_reply(reply), m_body(std::move(body))
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(serverCertificate());
        tls.setPrivateKey(QSslKey(fixture("test-server.key"), QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        setSslConfiguration(tls);
        connect(this, &QSslServer::pendingConnectionAvailable, this, &LocalServer::take);
        if (!listen(QHostAddress::LocalHost))
            qFatal("cannot listen");
    }

    QUrl url() const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/Android_update.xml").arg(serverPort()));
    }
    // Connections whose peer has gone (the client gave up or finished).
    int closedByClient = 0;
    int connections = 0;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        ++connections;
        if (m_reply != Reply::NoHandshake) {
            QSslServer::incomingConnection(descriptor);
            return;
        }
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++closedByClient; });
    }

private:
    void take()
    {
        while (QTcpSocket *next = nextPendingConnection()) {
            auto *socket = qobject_cast<QSslSocket *>(next);
            connect(socket, &QSslSocket::disconnected, this, [this] { ++closedByClient; });
            connect(socket, &QSslSocket::readyRead, this, [this, socket] {
                m_request += socket->readAll();
                if (m_request.contains("\r\n\r\n"))
                    answer(socket);
            });
        }
    }

    void answer(QSslSocket *socket)
    {
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\n";
        switch (m_reply) {
        case Reply::Whole:
            socket->write(head + "Content-Length: " + QByteArray::number(m_body.size()) +
                          "\r\nConnection: close\r\n\r\n" + m_body);
            socket->disconnectFromHost();
            break;
        case Reply::Endless:
            socket->write(head + "Connection: close\r\n\r\n" + m_body);
            break;
        case Reply::Announced:
            socket->write(head + "Content-Length: 10485760\r\n\r\n");
            break;
        case Reply::Trickle: {
            socket->write(head + "Content-Length: 1000\r\n\r\n");
            auto *drip = new QTimer(socket);
            connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
            drip->start(50);
            break;
        }
        case Reply::NoHandshake:
            break;
        }
    }

    Reply m_reply;
    QByteArray m_body;
    QByteArray m_request;
};

// A server that answers without a length and pushes body bytes as fast as the
// client takes them, from a thread of its own as a remote server would, up to
// a cap; it counts the bytes it got out to the network.
class PushingServer : public QThread
{
public:
    static constexpr qint64 kCap = 64 * 1024 * 1024;
    static constexpr qint64 kChunk = 16 * 1024;

    PushingServer()
    {
        m_port.store(0);
        start();
        while (m_port.load() == 0)
            QThread::msleep(5);
    }
    ~PushingServer() override
    {
        quit();
        wait();
    }
    QUrl url() const
    {
        return QUrl(QStringLiteral("https://127.0.0.1:%1/Android_update.xml").arg(m_port.load()));
    }
    qint64 sent() const { return m_sent.load(); }
    bool closed() const { return m_closed.load(); }

protected:
    void run() override
    {
        QSslServer server;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(serverCertificate());
        tls.setPrivateKey(QSslKey(fixture("test-server.key"), QSsl::Ec));
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(tls);
        QByteArray request;
        QObject::connect(&server, &QSslServer::pendingConnectionAvailable, [&] {
            auto *socket = qobject_cast<QSslSocket *>(server.nextPendingConnection());
            QObject::connect(socket, &QSslSocket::disconnected, [this] { m_closed.store(true); });
            QObject::connect(socket, &QSslSocket::encryptedBytesWritten,
                             [this](qint64 written) { m_sent.fetch_add(written); });
            QObject::connect(socket, &QSslSocket::readyRead, [this, socket, &request] {
                request += socket->readAll();
                if (!m_answered && request.contains("\r\n\r\n")) {
                    m_answered = true;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\n"
                                  "Connection: close\r\n\r\n");
                    auto *pump = new QTimer(socket);
                    QObject::connect(pump, &QTimer::timeout, socket,
                                     [this, socket] { push(socket); });
                    pump->start(1);
                }
            });
        });
        if (!server.listen(QHostAddress::LocalHost))
            qFatal("cannot listen");
        m_port.store(server.serverPort());
        exec();
    }

private:
    // Keeps a few chunks waiting in the socket, never the whole body.
    void push(QSslSocket *socket)
    {
        while (m_queued < kCap &&
               socket->encryptedBytesToWrite() + socket->bytesToWrite() < 4 * kChunk) {
            socket->write(QByteArray(kChunk, 'x'));
            m_queued += kChunk;
        }
    }

    std::atomic<quint16> m_port;
    std::atomic<qint64> m_sent{0};
    std::atomic<bool> m_closed{false};
    bool m_answered = false;
    qint64 m_queued = 0;
};

struct Outcome
{
    bool done = false;
    QString body;
};

// Starts the request; the outcome fills in when the body arrives.
std::shared_ptr<Outcome> fetch(QtUpdateFetch &fetcher, const QUrl &url, QObject *context)
{
    auto outcome = std::make_shared<Outcome>();
    fetcher.get(url, context, [outcome](const QString &body) {
        outcome->done = true;
        outcome->body = body;
    });
    return outcome;
}

UpdateFetchConfig trusting(int deadlineMs = 10000)
{
    UpdateFetchConfig config;
    config.deadlineMs = deadlineMs;
    config.trustedCertificates = {serverCertificate()};
    return config;
}

bool logged(const QString &part)
{
    for (const QString &line : std::as_const(g_log))
        if (line.contains(part))
            return true;
    return false;
}

} // namespace

class TestUpdateFetch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        QLoggingCategory::setFilterRules(QStringLiteral("zyv.update.debug=true"));
        g_previous = qInstallMessageHandler(keepUpdateLines);
    }
    void init() { g_log.clear(); }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }

    void productBounds()
    {
        const QtUpdateFetch product;
        QCOMPARE(product.config().deadlineMs, 15000);
        QCOMPARE(product.config().maxBodyBytes, 64 * 1024);
        QVERIFY(product.config().trustedCertificates.isEmpty());
    }

    void bodyUpToTheBoundArrives_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("arrives");
        QTest::newRow("a descriptor") << 0 << true;
        QTest::newRow("64 KiB") << 64 * 1024 << true;
        QTest::newRow("64 KiB and one byte") << 64 * 1024 + 1 << false;
    }
    void bodyUpToTheBoundArrives()
    {
        QFETCH(int, size);
        QFETCH(bool, arrives);
        QByteArray body = "<update><versionNumber>9.9</versionNumber></update>";
        if (size)
            body = body.leftJustified(size, ' ');
        LocalServer server(LocalServer::Reply::Whole, body);
        QtUpdateFetch fetcher(trusting());
        QObject context;
        auto outcome = fetch(fetcher, server.url(), &context);
        if (arrives) {
            QTRY_VERIFY_WITH_TIMEOUT(outcome->done, 5000);
            QCOMPARE(outcome->body.toUtf8(), body);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("body over 65536 bytes")), 5000);
            QVERIFY(!outcome->done);
        }
    }

    void untrustedServerGivesNothing()
    {
        LocalServer server(LocalServer::Reply::Whole, "<r><versionNumber>9</versionNumber></r>");
        UpdateFetchConfig config;
        config.deadlineMs = 5000;
        QtUpdateFetch fetcher(config);
        QObject context;
        auto outcome = fetch(fetcher, server.url(), &context);
        QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("update request failed")), 5000);
        QVERIFY(!outcome->done);
    }

    // The transfer stops once the bound is passed, long before the deadline.
    void oversizedBodyIsAbortedWhileArriving_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("no length, never ends") << int(LocalServer::Reply::Endless);
        QTest::newRow("10 MiB announced") << int(LocalServer::Reply::Announced);
    }
    void oversizedBodyIsAbortedWhileArriving()
    {
        QFETCH(int, reply);
        LocalServer server(LocalServer::Reply(reply), QByteArray(80 * 1024, 'x'));
        QtUpdateFetch fetcher(trusting(60000));
        QObject context;
        QElapsedTimer clock;
        clock.start();
        auto outcome = fetch(fetcher, server.url(), &context);
        QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("body over 65536 bytes")), 10000);
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(!outcome->done);
        QCOMPARE(g_log.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient, 1, 5000);
    }

    // A server that sends no length and pushes far more than the bound while
    // the user-interface thread is busy (as at start-up, when the stage is
    // built): the client stops reading near the bound instead of taking in
    // whatever arrives, and the request is given up.
    void bodyWithoutLengthIsReadNoFurtherThanTheBound()
    {
        PushingServer server;
        QtUpdateFetch fetcher(trusting(60000));
        QObject context;
        auto outcome = fetch(fetcher, server.url(), &context);
        QTRY_VERIFY_WITH_TIMEOUT(server.sent() > 0, 5000);
        QThread::msleep(500);
        QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("body over 65536 bytes")), 10000);
        QVERIFY(!outcome->done);
        QCOMPARE(g_log.size(), 1);
        // The reply held about the bound (one byte past it), not all that the
        // connection had.
        const QRegularExpressionMatch held =
            QRegularExpression(QStringLiteral("\\((\\d+) held\\)")).match(g_log.first());
        QVERIFY2(held.hasMatch(), qPrintable(g_log.first()));
        QVERIFY2(held.captured(1).toLongLong() <= 64 * 1024 + 16 * 1024, qPrintable(g_log.first()));
        QTRY_VERIFY_WITH_TIMEOUT(server.closed(), 5000);
        // The rest stood in the system's socket buffers at most, far below
        // what the server had to give.
        QVERIFY2(server.sent() < PushingServer::kCap / 4,
                 qPrintable(QString::number(server.sent())));
    }

    // A server that takes the connection and never finishes the handshake, or
    // one that never finishes the body, is given up at the deadline.
    void oneDeadlineForTheWholeRequest_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("TLS handshake never answered") << int(LocalServer::Reply::NoHandshake);
        QTest::newRow("body trickling in") << int(LocalServer::Reply::Trickle);
    }
    void oneDeadlineForTheWholeRequest()
    {
        QFETCH(int, reply);
        LocalServer server{LocalServer::Reply(reply)};
        QtUpdateFetch fetcher(trusting(400));
        QObject context;
        QElapsedTimer clock;
        clock.start();
        auto outcome = fetch(fetcher, server.url(), &context);
        QTRY_VERIFY_WITH_TIMEOUT(logged(QStringLiteral("no answer within 400 ms")), 10000);
        QVERIFY(clock.elapsed() >= 400);
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!outcome->done);
        QCOMPARE(g_log.size(), 1);
        QCOMPARE(server.connections, 1);
        QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient, 1, 5000);
    }

    void goneContextGetsNothing()
    {
        LocalServer server(LocalServer::Reply::Whole, "<r><versionNumber>9</versionNumber></r>");
        QtUpdateFetch fetcher(trusting());
        auto context = std::make_unique<QObject>();
        auto outcome = fetch(fetcher, server.url(), context.get());
        context.reset();
        QTRY_COMPARE_WITH_TIMEOUT(server.closedByClient, 1, 5000);
        QTest::qWait(100);
        QVERIFY(!outcome->done);
    }
};

QTEST_GUILESS_MAIN(TestUpdateFetch)
#include "tst_update_fetch.moc"
