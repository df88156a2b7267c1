// The stage as assistive technology reads it. The stage's items are drawn in
// one view, so Qt exposes none of them by itself: the view's interface lists
// the panels in front, and each panel its texts and controls, with their
// roles, names, values, states and the press action a tap performs.
#pragma once

class QGraphicsView;

namespace zyv {

class StageKeyboard;

// Installs the interfaces (once per process) and has the view announce focus
// moves, windows and screen changes.
void installStageAccessibility(QGraphicsView *view, StageKeyboard *keyboard);

} // namespace zyv
