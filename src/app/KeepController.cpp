#include "app/KeepController.h"

#include "design/Screens.h"
#include "model/ExportNames.h"
#include "model/ProposalStore.h"

#include <QFileDevice>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// A change is written within this time; changes in between share one write.
constexpr int kKeepDelayMs = 500;

} // namespace

KeepController::KeepController(Stage &stage, Proposal &proposal, const Platform &platform,
                               QObject &context, KeepHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_platform(platform), m_context(context),
      m_hooks(std::move(hooks))
{
}

KeepController::~KeepController() = default;

void KeepController::start()
{
    if (!m_platform.data)
        return;
    store = std::make_unique<ProposalStore>(m_platform.data->path());
    store->reportTo(&m_context,
                    [this](const ProposalStore::Written &w) { written(w.ok, w.osError); });
}

bool KeepController::keepsWork(bool offered) const
{
    if (!keeping && !offered)
        return false;
    // A failed write keeps nothing: the quit question must not promise otherwise.
    return store && store->lastError().isEmpty();
}

void KeepController::returnKeepErrorWindow()
{
    m_stage.hidePanel(u"keepErrorWindow"_s);
    // The user may have made room or changed the settings: try again at once.
    m_hooks.changed();
}

void KeepController::written(bool ok, int osError)
{
    if (ok) {
        keepFailed = false;
        return;
    }
    // Told once, until a write has succeeded again; nothing to tell of work
    // that has ended since.
    if (!keeping || std::exchange(keepFailed, true))
        return;
    const QString shown =
        design::keepErrorMessage(exportFailure(osError, QFileDevice::UnspecifiedError, {}).fault);
    for (const QString &message : design::keepErrorMessages())
        m_stage.node(u"keepErrorWindow/"_s + message)->setVisible(message == shown);
    m_stage.showPanel(u"keepErrorWindow"_s);
}

void KeepController::startKeeping()
{
    settleReading();
    if (store && !keeping)
        m_proposal.record = store->begin(m_platform.clock->now());
    keeping = true;
    photoDirty = true;
    m_hooks.changed();
}

void KeepController::endKeeping()
{
    // A change not handed to the store yet goes with the end: a proposal ended
    // within moments of its registration is in the library all the same.
    const bool owed = keeping && keepPending;
    keeping = false;
    keepPending = false;
    if (store) {
        if (owed) {
            m_proposal.changed = m_platform.clock->now();
            store->write(m_proposal, std::exchange(photoDirty, false));
        }
        store->end(m_proposal);
    }
    m_hooks.ended();
}

void KeepController::changed()
{
    if (!keeping || m_hooks.restoring() || !store || m_hooks.signedEditAsked() || keepPending)
        return;
    keepPending = true;
    m_platform.clock->singleShot(kKeepDelayMs, &m_context, [this] { keepNow(); });
}

void KeepController::keepNow()
{
    if (!keepPending || !keeping || !store)
        return;
    keepPending = false;
    if (m_hooks.signedEditAsked())
        return;
    m_proposal.changed = m_platform.clock->now();
    store->write(m_proposal, std::exchange(photoDirty, false));
}

} // namespace zyv
