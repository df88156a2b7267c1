// Fetches the update descriptor: one HTTPS GET whose body comes back as text.
#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QPointer>
#include <QSslCertificate>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QObject;

// Diagnostics of the update check; silent unless "zyv.update.debug=true" is set.
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)

namespace zyv {

class UpdateFetch
{
public:
    using Done = std::function<void(const QString &body)>;
    virtual ~UpdateFetch() = default;

    // Starts a GET of an https URL. Once a body has arrived, done gets it,
    // later, as an event, unless context is gone by then. A failed request
    // (no network, a refused certificate, an error status, the deadline passed,
    // a body over the bound, a URL that is not https) calls nothing and is not
    // retried.
    virtual void get(const QUrl &url, QObject *context, Done done) = 0;
};

// The product's deadline for the whole update request.
inline constexpr int kUpdateDeadlineMs = 15000;

struct UpdateFetchConfig
{
    // One deadline for the whole request from its start: connecting, the TLS
    // handshake and the transfer alike.
    int deadlineMs = kUpdateDeadlineMs;
    // A body past this many bytes is refused while it arrives.
    qint64 maxBodyBytes = 64 * 1024;
    // Certificates to verify the server with instead of the system's; empty
    // in the product (tests trust their own local server).
    QList<QSslCertificate> trustedCertificates;
};

class QtUpdateFetch : public UpdateFetch
{
public:
    explicit QtUpdateFetch(UpdateFetchConfig config = {});
    ~QtUpdateFetch() override;
    void get(const QUrl &url, QObject *context, Done done) override;

    const UpdateFetchConfig &config() const { return m_config; }

    // The product's deadline; it covers the transfer as well.
    static constexpr int kTransferTimeoutMs = kUpdateDeadlineMs;

private:
    void send(const QUrl &url, QObject *context, Done done);

    UpdateFetchConfig m_config;
    // Made on first use, so that a run without a check opens no network session.
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace zyv
