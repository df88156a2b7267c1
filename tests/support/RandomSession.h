// Pieces of the seeded random sessions that drive the whole stage.
#pragma once

#include "AppFixture.h"

#include <QGraphicsScene>
#include <memory>

namespace zyvtest {

// A positive whole number from the environment, or the fallback.
int envNumber(const char *name, int fallback);

// The "seed" column of a test's data: the one seed the variable names, or else
// a row for each of the given seeds.
void seedRows(const char *variable, const QList<quint32> &seeds);

// A fresh application that is not painted after every event, with a saved
// drawing in its download folder.
std::unique_ptr<AppFixture> randomSessionFixture();

// Keeps Qt's warning about a press no item took out of the log: a restless user
// presses on nothing all the time. The second puts the previous handler back.
void hideUnacceptedPresses();
void showUnacceptedPresses();

// The visible items of the type whose centres lie on the stage, in the scene's order.
template <class T> QList<T *> visibleOnStage(const QGraphicsScene &scene)
{
    const QRectF stage(0, 0, zyv::kStageWidth, zyv::kStageHeight);
    QList<T *> found;
    for (QGraphicsItem *item : scene.items()) {
        auto *object = qobject_cast<T *>(item->toGraphicsObject());
        if (object && object->isVisible() && stage.contains(StageDriver::centreOf(object)))
            found.append(object);
    }
    return found;
}

} // namespace zyvtest
