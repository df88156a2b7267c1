// The user's actions on the stage as the view dispatches them: the start of
// each press, touch, key and wheel turn, and the end of each release, touch,
// key and wheel turn (a drag or pinch ends when the finger lifts), and the keys
// that ask for the history. The controller records its steps at these points.
#pragma once

#include <QObject>

class QGraphicsScene;
class QKeyEvent;

namespace zyv {

class StageActions : public QObject
{
    Q_OBJECT
public:
    // The scene's own, made on first use.
    static StageActions *of(QGraphicsScene *scene);

    // key: the key of a key press, 0 for a finger, the mouse or the wheel.
    // A touch, the mouse or the wheel ends the typing in the focused text input
    // as one step: its own undo no longer reaches behind it.
    void begin(int key = 0);
    void end(int key = 0) { emit finished(key); }

    // Ctrl+Z asks for an undo, Ctrl+Shift+Z and Ctrl+Y for a redo; the focused
    // text input takes them first while it has typing of its own to undo or redo.
    // Returns whether the key was taken so.
    bool historyKey(const QKeyEvent *event);

signals:
    void started(int key);
    void finished(int key);
    void historyAsked(bool redo);

private:
    explicit StageActions(QGraphicsScene *scene);
    QGraphicsScene *m_scene;
};

} // namespace zyv
