// The document follows the controls: whoever changes a kept control or item (a
// finger, a handler, a restore or an outside caller), its part of the proposal
// takes the change; and the setters that change both at once.
#include "app/KeptControls.h"
#include "app/ProposalApp.h"
#include "design/Screens.h"
#include "plan/RoomFit.h"

#include <QGraphicsRectItem>
#include <QPen>
#include <array>

using namespace Qt::StringLiterals;

namespace zyv {

void ProposalApp::followTypedTexts()
{
    // The four texts as typed, whoever sets them: a key, a handler or a restore.
    ProposalRegistration &r = m_proposal.registration;
    const std::array<QString *, 4> fields{&r.clientText, &r.companyText, &r.branchText,
                                          &r.personText};
    for (std::size_t k = 0; k < fields.size(); ++k)
        follow(*fields[k], input(keptControls::registrationPaths()[k]), &TextInput::textChanged,
               &TextInput::text);
    // A draft is looked up by its path at each change: a resume replaces the map.
    for (const QString &path : keptControls::draftPaths()) {
        const TextInput *edit = input(path);
        const auto keep = [this, edit, path] {
            QMap<QString, QString> &drafts = m_proposal.screen.drafts;
            if (drafts.value(path) == edit->text() && drafts.contains(path))
                return;
            drafts.insert(path, edit->text());
            proposalChanged();
        };
        connect(edit, &TextInput::textChanged, this, keep);
        keep();
    }
}

void ProposalApp::followFormAndQuotation()
{
    // The model follows each kept drop-down through its own signals, whoever
    // changes it: a pick, a handler, a refill, a restore or an outside caller.
    // The form's records are entries of maps, so each is looked up afresh.
    for (const QString &path : keptControls::formPickPaths()) {
        DropDown *dd = dropDown(path);
        const auto take = [this, dd, path] {
            const ProposalPick now = keptControls::pickShown(dd);
            ProposalPick &kept = m_proposal.form.picks[path];
            if (kept == now)
                return;
            kept = now;
            proposalChanged();
        };
        connect(dd, &DropDown::contentChanged, this, take);
        connect(dd, &QGraphicsObject::visibleChanged, this, take);
        connect(dd, &QGraphicsObject::enabledChanged, this, take);
        take();
    }
    for (const QString &path : keptControls::addButtonPaths()) {
        QGraphicsObject *button = node(path);
        const auto take = [this, button, path] {
            bool &kept = m_proposal.form.addButtons[path];
            if (kept == button->isVisible())
                return;
            kept = button->isVisible();
            proposalChanged();
        };
        connect(button, &QGraphicsObject::visibleChanged, this, take);
        take();
    }
    ProposalQuotation &q = m_proposal.quotation;
    const QStringList paths = keptControls::quotationPickPaths();
    for (qsizetype k = 0; k < paths.size(); ++k) {
        int &field = k < qsizetype(q.buzaiCounts.size()) ? q.buzaiCounts[std::size_t(k)]
                     : k == 10                           ? q.inverter01
                                                         : q.inverter02;
        follow(field, dropDown(paths[k]), &DropDown::contentChanged, &DropDown::currentIndex);
    }
}

void ProposalApp::setBallsShown(bool shown)
{
    m_proposal.scale.ballsShown = shown;
    showScale();
}

void ProposalApp::setMaskOpacity(double opacity)
{
    m_proposal.photo.maskOpacity = opacity;
    node(u"photo_mask"_s)->setOpacity(opacity);
    proposalChanged();
}

// ---- Room rectangle ----

void ProposalApp::drawRoom(const ProposalRoom &room)
{
    TextLabel *widthLabel = label(u"container3/tbAreaSqWidth"_s);
    TextLabel *depthLabel = label(u"container3/tbAreaSqHeight"_s);
    widthLabel->setVisible(room.labelsShown);
    depthLabel->setVisible(room.labelsShown);
    widthLabel->setText(room.widthLabel);
    depthLabel->setText(room.depthLabel);
    qDeleteAll(containerAreaSq->childItems());
    containerAreaSq->setVisible(room.areaShown);
    // Where the model has it even when empty: it is part of what a finger finds there.
    containerAreaSq->setPos(room.origin);
    proposalChanged();
    if (!room.drawn)
        return;
    auto *rect = new QGraphicsRectItem(room.rect, containerAreaSq);
    QPen stroke(Qt::black, kRoomRectStroke);
    stroke.setJoinStyle(Qt::MiterJoin);
    rect->setPen(stroke);
    rect->setBrush(Qt::NoBrush);
    rect->setAcceptedMouseButtons(Qt::NoButton);
    widthLabel->setY(room.widthLabelY);
    depthLabel->setX(room.depthLabelX);
}

void ProposalApp::followRoom()
{
    // Whoever shows, hides or relabels the room, the model takes it; the
    // rectangle itself is drawn only from the model.
    ProposalRoom &r = m_proposal.room;
    TextLabel *width = label(u"container3/tbAreaSqWidth"_s);
    follow(r.areaShown, containerAreaSq, &QGraphicsObject::visibleChanged,
           &QGraphicsObject::isVisible);
    // Both labels are shown and hidden together.
    follow(r.labelsShown, width, &QGraphicsObject::visibleChanged, &QGraphicsObject::isVisible);
    follow(r.widthLabel, width, &TextLabel::textChanged, &TextLabel::text);
    follow(r.depthLabel, label(u"container3/tbAreaSqHeight"_s), &TextLabel::textChanged,
           &TextLabel::text);
}

void ProposalApp::setAreaShown(bool shown)
{
    m_proposal.room.areaShown = shown;
    containerAreaSq->setVisible(shown);
    proposalChanged();
}

void ProposalApp::setRoomLabels(const QString &width, const QString &depth)
{
    m_proposal.room.widthLabel = width;
    m_proposal.room.depthLabel = depth;
    label(u"container3/tbAreaSqWidth"_s)->setText(width);
    label(u"container3/tbAreaSqHeight"_s)->setText(depth);
    proposalChanged();
}

void ProposalApp::clearRoom()
{
    // The layer stays shown or hidden as it was.
    ProposalRoom cleared;
    cleared.areaShown = m_proposal.room.areaShown;
    m_proposal.room = cleared;
    drawRoom(m_proposal.room);
}

void ProposalApp::setFooterX(double x)
{
    node(u"copyRight"_s)->setX(x);
    m_proposal.screen.footerX = x;
    proposalChanged();
}

void ProposalApp::setKeisaiShown(bool shown)
{
    if (shown)
        label(u"keisai"_s)->setText(design::keisaiText(tanka, !CeilHgihMode));
    node(u"keisai"_s)->setVisible(shown);
    m_proposal.screen.keisaiShown = shown;
    proposalChanged();
}

} // namespace zyv
