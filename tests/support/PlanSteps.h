// Steps through the floor-plan screens by name, for tables of paths.
#pragma once

#include "AppFixture.h"

#include <QStringList>

namespace zyvtest {

// Runs steps such as "press page04Zumen/zumenA3Btn", "tap page00Hyousi",
// "type page05Shukushaku/shukushakuTB 30", "tapAt 200 300" (a tap on the stage),
// "photo" (waits until the captured photo is shown), "show pageTab" (puts a
// panel up by program) and "imageLoadMode" (as a reopened image leaves it).
void runSteps(AppFixture &f, const QStringList &steps);

// Waits for the decoded photo to appear in the photo layer.
bool waitForPhoto(AppFixture &f);

// From the cover to the drawing choice, with a low ceiling.
QStringList toDrawingChoice();
// From the cover, an A3 drawing at 1:100 photographed, to the paper fit screen.
QStringList toPaperFit();
// Taps that trace a closed rectangle in the plan area: four corners and the
// closing tap on the first.
QStringList traceClosedRoom();
// From the drawing choice with no drawing: a room typed as 20 m x 10 m, up to
// the tracing screen.
QStringList typedRoom();
// From the cover through that room, traced by traceClosedRoom() and confirmed,
// to the placement screen.
QStringList toPlacement();

// The screens of the opening and floor-plan wizard, in stage order.
const QStringList &planScreens();

} // namespace zyvtest
