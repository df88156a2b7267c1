// The whole application on an offscreen stage of exactly 1280 x 752, started,
// with doubles for the platform services.
#pragma once

#include "Doubles.h"
#include "StageDriver.h"
#include "app/ProposalApp.h"

#include <functional>
#include <memory>

namespace zyvtest {

class AppFixture
{
public:
    // prepare, where given, sets the platform doubles up before the application is made.
    // build, where given, is how the stage is built (whole at once by default).
    explicit AppFixture(const std::function<void(FakePlatform &)> &prepare = {},
                        zyv::ProposalApp::Build build = zyv::ProposalApp::Build::Whole);
    ~AppFixture();

    zyv::ProposalApp &app() { return *m_app; }
    StageDriver &driver() { return m_driver; }
    zyv::StageView &view() { return *m_view; }
    FakePlatform &platform() { return m_platform; }

    // Destroys the application with no reset, as a closed window or a crash
    // leaves the proposal, and starts a new one on the same platform and data
    // folder.
    void restart();

    // Touches the named item where it is shown and lifts the finger there; press
    // names a button that acts on the touch.
    void press(const QString &path);
    void tap(const QString &path);
    void pick(const QString &path, int row);
    void type(const QString &path, const QString &text);

    // Opens the result tabs over the placement screen, past the cover, as a
    // proposal reaches them.
    void openResultTabs(bool highCeiling = false);

    // Those of the named panels that stand at x = 0 and are visible, in the given order.
    QStringList shownAmong(const QStringList &names) const;

private:
    void start();

    FakePlatform m_platform;
    zyv::ProposalApp::Build m_build;
    std::unique_ptr<zyv::ProposalApp> m_app;
    std::unique_ptr<zyv::StageView> m_view;
    StageDriver m_driver;
};

// Lets the debounce timer run and the kept proposal's writes finish, and their
// outcome reach the application.
void settle(AppFixture &f);

// The last run's proposal is read on a worker after the start: its offer is
// made now, also while the test holds the workers.
void awaitOffer(AppFixture &f);

// The result tab that shows the panel of a path (a form row, a set-point, a
// quotation pick).
QString tabFor(const QString &path);

// The rows of one line of the estimate form to pick: the air-conditioner's
// type, model and count, then the fan's model and count.
struct FormRowPicks
{
    int pacType, pacName, pacNum, zyvName, zyvNum;
};
// Picks them by finger, in that order, on the form's line row (from 1).
void pickFormRow(AppFixture &f, int row, const FormRowPicks &picks);

} // namespace zyvtest
