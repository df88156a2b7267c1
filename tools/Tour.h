// Review shots of real states: the application is driven as a user drives it,
// through the test support's fixture (platform doubles, a 1280 x 752 view and
// pointer events on it), and the stage is written to PNG files as it stands.
#pragma once

#include "AppFixture.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace zyv::tools {

class Tour
{
public:
    // prepare, where given, sets the platform up before the application starts.
    explicit Tour(const QString &folder,
                  const std::function<void(zyvtest::FakePlatform &)> &prepare = {});

    zyvtest::AppFixture &fixture() { return m_fixture; }
    ProposalApp &app() { return m_fixture.app(); }
    zyvtest::StageDriver &driver() { return m_fixture.driver(); }
    zyvtest::FakePlatform &platform() { return m_fixture.platform(); }
    QString workFolder() const { return m_work; }

    // Writes the stage as it stands to <name>.png.
    void shot(const QString &name, qreal scale = 1);

    // A finger on a named control (a press and a lift where it is shown), on a
    // point of the stage, a pick in a drop-down, keys typed into an input.
    // Each step first checks that the control is on the screen.
    void tap(const QString &path);
    void tapAt(QPointF stagePos);
    void pick(const QString &path, int row);
    void type(const QString &path, const QString &text);
    void clear(const QString &path);
    // Clears the input, then types text into it.
    void retype(const QString &path, const QString &text);
    // Drags whatever lies under the finger, held long enough not to count as a tap.
    void drag(QPointF from, QPointF to);
    // A quick tap on a placed icon.
    void quickTap(QPointF at);
    void waitForPhoto();

    // Notes a fault when the panel is not shown.
    void expectShown(const QString &panel);
    // The panel expected shown, then its shot.
    void panelShot(const QString &panel, const QString &name);
    // The error message expected up: its shot, then its OK tapped.
    void errorShot(const QString &name);
    int faults() const { return m_faults; }

private:
    bool reachable(const QString &path);
    void fault(const QString &what);

    zyvtest::AppFixture m_fixture;
    QString m_folder;
    QString m_work;
    int m_faults = 0;
};

// The rectangle drawn for the typed room size, on the stage.
QRectF roomRectangle(ProposalApp &app);

// The story, in the order a user meets the screens.
void openingShots(Tour &t);
void planShots(Tour &t);
void estimateShots(Tour &t);
void outputShots(Tour &t);
void libraryShots(Tour &t);
// The screens that name the image folders, with the desktop's download folder
// beside "Download".
void imageFolderShots(Tour &t);

} // namespace zyv::tools
