// Fetches the update descriptor: one HTTPS GET whose body comes back as text.
#pragma once

#include <QLoggingCategory>
#include <QPointer>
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
    // (no network, a refused certificate, an error status, a time-out, a URL
    // that is not https) calls nothing and is not retried.
    virtual void get(const QUrl &url, QObject *context, Done done) = 0;
};

class QtUpdateFetch : public UpdateFetch
{
public:
    QtUpdateFetch();
    ~QtUpdateFetch() override;
    void get(const QUrl &url, QObject *context, Done done) override;

    // A request that has sent or received nothing for this long is given up.
    static constexpr int kTransferTimeoutMs = 15000;

private:
    // Made on first use, so that a run without a check opens no network session.
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace zyv
