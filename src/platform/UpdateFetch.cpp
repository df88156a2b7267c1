#include "platform/UpdateFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcUpdate, "zyv.update", QtInfoMsg)

namespace zyv {

QtUpdateFetch::QtUpdateFetch() = default;
QtUpdateFetch::~QtUpdateFetch() = default;

void QtUpdateFetch::get(const QUrl &url, QObject *context, Done done)
{
    if (url.scheme() != u"https"_s) {
        qCDebug(lcUpdate) << "update URL is not https:" << url.toString();
        return;
    }
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    // Certificates are verified by the default TLS configuration; redirects
    // may not leave https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    QPointer<QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, guard, done = std::move(done)] {
                         reply->deleteLater();
                         if (reply->error() != QNetworkReply::NoError) {
                             qCDebug(lcUpdate) << "update request failed:" << reply->errorString();
                             return;
                         }
                         if (guard)
                             done(QString::fromUtf8(reply->readAll()));
                     });
}

} // namespace zyv
