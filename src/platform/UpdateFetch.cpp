#include "platform/UpdateFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcUpdate, "zyv.update", QtInfoMsg)

namespace zyv {

QtUpdateFetch::QtUpdateFetch(UpdateFetchConfig config) : m_config(std::move(config)) {}
QtUpdateFetch::~QtUpdateFetch() = default;

void QtUpdateFetch::get(const QUrl &url, QObject *context, Done done)
{
    if (url.scheme() != u"https"_s) {
        qCDebug(lcUpdate) << "update URL is not https:" << url.toString();
        return;
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    // The request leaves on the next turn of the event loop, behind the input
    // already waiting: the network stack's first request costs milliseconds,
    // and the answer may come at any later moment anyway.
    // It goes even where the requester is gone by then; only the answer is dropped.
    QPointer<QObject> requester(context);
    QTimer::singleShot(0, m_network.get(), [this, url, requester, done = std::move(done)] {
        send(url, requester, done);
    });
}

void QtUpdateFetch::send(const QUrl &url, QObject *context, Done done)
{
    QNetworkRequest request(url);
    // Certificates are verified by the default TLS configuration; redirects
    // may not leave https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // The body's bound holds for the bytes as sent: nothing is inflated here.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!m_config.trustedCertificates.isEmpty()) {
        QSslConfiguration tls = request.sslConfiguration();
        tls.setCaCertificates(m_config.trustedCertificates);
        request.setSslConfiguration(tls);
    }
    QNetworkReply *reply = m_network->get(request);
    // The reply takes no more from the connection than one byte past the
    // bound, whether or not the server announces a length: a body over it
    // is refused from what is held, and the rest is never read.
    reply->setReadBufferSize(m_config.maxBodyBytes + 1);

    // Why the request was given up, for the one log line at its end.
    auto refused = std::make_shared<QString>();
    const QPointer<QNetworkAccessManager> network(m_network.get());
    const auto giveUp = [reply, refused, network](const QString &why) {
        if (!refused->isEmpty() || reply->isFinished())
            return;
        *refused = why;
        reply->abort();
        // A connection still in its handshake stays open after the abort:
        // nothing of it is kept for later.
        if (network)
            network->clearConnectionCache();
    };
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [giveUp, ms = m_config.deadlineMs] {
        giveUp(u"no answer within %1 ms"_s.arg(ms));
    });
    deadline->start(m_config.deadlineMs);
    const qint64 maxBody = m_config.maxBodyBytes;
    const auto checkSize = [reply, giveUp, maxBody](qint64 received, qint64 announced) {
        if (received > maxBody || announced > maxBody || reply->bytesAvailable() > maxBody)
            giveUp(u"body over %1 bytes (%2 held)"_s.arg(maxBody).arg(reply->bytesAvailable()));
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, checkSize] {
        checkSize(0, reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, checkSize);
    QObject::connect(reply, &QIODevice::readyRead, reply,
                     [reply, checkSize] { checkSize(reply->bytesAvailable(), -1); });

    QPointer<QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, guard, refused, maxBody, done = std::move(done)] {
                         reply->deleteLater();
                         if (!refused->isEmpty()) {
                             qCDebug(lcUpdate) << "update request given up:" << *refused;
                             return;
                         }
                         if (reply->error() != QNetworkReply::NoError) {
                             qCDebug(lcUpdate) << "update request failed:" << reply->errorString();
                             return;
                         }
                         const QByteArray body = reply->read(maxBody + 1);
                         if (body.size() > maxBody) {
                             qCDebug(lcUpdate)
                                 << "update request given up: body over" << maxBody << "bytes";
                             return;
                         }
                         if (guard)
                             done(QString::fromUtf8(body));
                     });
}

} // namespace zyv
