// The platform services the controller uses, gathered so that tests can hand
// it doubles. The controller does not own them.
#pragma once

#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/HomeFolder.h"
#include "platform/MailComposer.h"
#include "platform/Printers.h"
#include "platform/UpdateFetch.h"
#include "platform/UrlOpener.h"
#include "platform/Workers.h"

#include <memory>

namespace zyv {

struct Platform
{
    Clock *clock = nullptr;
    UrlOpener *urls = nullptr;
    HomeFolder *home = nullptr;
    Camera *camera = nullptr;
    UpdateFetch *update = nullptr;
    // Without workers, work runs at once on the calling thread.
    Workers *workers = nullptr;
    // Where the proposal in progress is kept; none keeps nothing.
    DataFolder *data = nullptr;
    Printers *printers = nullptr;
    // Opens a new message with the proposal attached; none attaches nothing.
    MailComposer *mail = nullptr;
};

// The real services of the machine, owned together.
class QtPlatform
{
public:
    QtPlatform();
    Platform services();

private:
    QtClock m_clock;
    QtUrlOpener m_urls;
    QtHomeFolder m_home;
    QtCamera m_camera;
    QtUpdateFetch m_update;
    QtDataFolder m_data;
    QtPrinters m_printers;
    QtMailComposer m_mail;
    QtWorkers m_workers; // last: drained before the others go
};

} // namespace zyv
