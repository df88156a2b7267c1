/*
 * Fetches a descriptor from the update address, compares its version with the running one and
 * offers the download in a panel when it is newer. The reply comes back through completeHandler,
 * which leaves the link in korrinURL for updateOK to read. A descriptor that cannot be read is
 * only logged, so the user sees nothing of it.
 */
#include "app/ProposalApp.h"
#include "app/VersionCheck.h"
#include "model/Version.h"

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

bool isHttpsLink(const QString &link)
{
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && url.scheme() == u"https"_s && !url.host().isEmpty();
}

} // namespace

void ProposalApp::checkLatestVersion()
{
    currentVersion = QString::fromLatin1(appVersion);
    m_platform.update->get(QUrl(QString::fromLatin1(ZYV_UPDATE_URL)), this,
                           [this](const QString &body) { completeHandler(body); });
}

void ProposalApp::completeHandler(const QString &body)
{
    const UpdateDescriptor descriptor = readUpdateDescriptor(body);
    if (!descriptor.ok()) {
        qCDebug(lcUpdate) << "update descriptor:" << descriptor.error;
        return;
    }
    korrinURL = descriptor.url;
    if (CheckVersion(currentVersion, descriptor.versionNumber))
        showPanel(u"updateAlertWindow"_s);
    // Wired at the first readable descriptor only, so a later check does not register the handlers
    // again.
    if (!m_updateButtonsWired) {
        m_updateButtonsWired = true;
        onPress(u"updateAlertWindow/BtnUpdateOk"_s, &ProposalApp::updateOK);
        onPress(u"updateAlertWindow/BtnUpdateCancel"_s, &ProposalApp::updateCancel);
    }
}

void ProposalApp::updateOK()
{
    // The link comes from the network: only a web page is handed on, never
    // another scheme that the system might act on.
    if (isHttpsLink(korrinURL))
        m_platform.urls->open(QUrl(korrinURL, QUrl::StrictMode));
    else
        qCDebug(lcUpdate) << "download link is not https, not opened:" << korrinURL;
    hidePanel(u"updateAlertWindow"_s);
}

void ProposalApp::updateCancel()
{
    hidePanel(u"updateAlertWindow"_s);
}

} // namespace zyv
