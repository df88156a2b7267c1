// Vector artwork of the screens: buttons, cards, pictograms and the cover.
#pragma once

#include "platform/stage/Clip.h"

#include <QPainter>
#include <functional>

namespace zyv::art {

// A pictogram drawn into a square box.
using Icon = std::function<void(QPainter *, const QRectF &)>;

enum class ButtonKind
{
    Primary,   // filled, for the step forward
    Secondary, // outlined, for the alternative
    Ghost,     // quiet, for the return button
    Danger,    // filled red, for destructive confirmation
    Top,       // the top button
};

Clip::Painter button(ButtonKind kind, Icon icon = {});
// A large choice card: pictogram, title and a line of explanation.
Clip::Painter card(const QString &title, const QString &subtitle, Icon icon);
// Plain panels.
Clip::Painter fill(const QColor &color);
Clip::Painter roundedCard(const QColor &fill, qreal radius = 20, bool shadow = true);
// Screen background with its header band (title and instruction).
Clip::Painter screenBackground(const QString &title, const QString &instruction, bool opaque,
                               qreal titleX);
// Header band only, for screens that leave the plan visible.
Clip::Painter headerBand(const QString &title, const QString &instruction, qreal titleX);
// The stage's scrim behind a window.
Clip::Painter scrim();
Clip::Painter cover();

// Pictograms.
void drawFan(QPainter *p, const QRectF &box, const QColor &color, qreal bladeTurn = 0);
// A fan model's own mark over its fan: the model's number (VN-0<model>) in a dark
// badge at the lower right, inside the fan's box, legible in grey at any size.
void drawFanBadge(QPainter *p, const QRectF &box, int model);
void iconNewProposal(QPainter *p, const QRectF &box);
void iconOpenImage(QPainter *p, const QRectF &box);
void iconCeilingHigh(QPainter *p, const QRectF &box);
void iconCeilingLow(QPainter *p, const QRectF &box);
void iconPaper(QPainter *p, const QRectF &box, const QString &label, qreal ratio);
void iconOtherDrawing(QPainter *p, const QRectF &box);
void iconNoDrawing(QPainter *p, const QRectF &box);
void iconCamera(QPainter *p, const QRectF &box);
void iconHome(QPainter *p, const QRectF &box, const QColor &color);
void iconBack(QPainter *p, const QRectF &box, const QColor &color);
void iconAlert(QPainter *p, const QRectF &box, const QColor &color);
void iconQuestion(QPainter *p, const QRectF &box, const QColor &color);

} // namespace zyv::art
