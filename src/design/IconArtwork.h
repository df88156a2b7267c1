// Pictures of the equipment icons placed on the plan. One unit of a picture is
// 0.1 m of the room at the icon size rule's scale; air-conditioner pictures are
// drawn at 0.05 m a unit, since their kind's factor of about one half applies.
#pragma once

#include "platform/stage/Clip.h"

namespace zyv::art::icons {

// Fan pictures air01 .. air08 and air-conditioner pictures pac01 .. pac05.
QString fanPicture(int kind);
QString pacPicture(int kind);

// The model a fan kind is sold as (「VN-04」), and an air-conditioner kind's
// mounting (「4方向」); read out for the icon and its add button.
QString fanModel(int kind);
QString pacMounting(int kind);
QString spokenName(bool fan, int kind);

// The uncut airflow of a fan kind, in picture units along the icon's +x axis.
double fanReach(int kind);

// Draws the named picture on the icon clip: its size and reference point (the
// centre, about which it turns), and for fans the airflow bands wind01 (cut,
// made hidden), wind02 (uncut), wind03, wind04 and the hit bar windHitBar.
void dressIcon(Clip *icon, const QString &picture);

// What the airflow bands mean, one row a band kind with a sample of its look: the
// placement screen and the plan page explain them in the same words.
int airflowLegendRows();
void paintAirflowLegend(QPainter *p, const QRectF &box, int pixelSize);

} // namespace zyv::art::icons
