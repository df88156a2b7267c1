// Equipment icons set out by program, for the tools and benchmarks that stage a
// whole proposal without a finger on the stage.
#pragma once

#include "app/ProposalApp.h"

#include <QPointF>
#include <span>

namespace zyvtest {

// An icon added by its button's handler, then moved and turned where it belongs.
struct StagedIcon
{
    void (zyv::ProposalApp::*add)();
    QList<zyv::Clip *> *list; // the list the handler appends it to
    QPointF at;
    qreal rotation = 0;
};

void stageIcons(zyv::ProposalApp &app, std::span<const StagedIcon> icons);

// Lets every fan find its airflow where it stands, as letting go of it does.
void placeEveryFan(zyv::ProposalApp &app);

// The icons on the plan as entries of a proposal, read from the items in the
// model's order (fans by kind, then air-conditioners by kind), each with the
// id its item carries.
QList<zyv::ProposalIcon> iconsOnStage(zyv::ProposalApp &app);
// Entries as lines that a comparison can show.
QStringList describeIcons(const QList<zyv::ProposalIcon> &icons);

} // namespace zyvtest
