// Elements that stay on the stage: the top button, the footer and the note.
#include "design/Layout.h"
#include "design/PlanArtwork.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/ZOrder.h"
#include "platform/stage/StageAccessible.h"
#include "platform/stage/StageKeyboard.h"
#include "platform/stage/StageView.h"

#include <QPen>
#include <tuple>

using namespace Qt::StringLiterals;

namespace zyv::design {

namespace {

// The words under the corner's pictures: four characters in a 72 px button.
constexpr int kCompactCaption = 16;

// A narrow button of the top right corner: the picture above its word, both in
// the disabled colours while it does nothing (the history with nothing to undo).
using TintedIcon = std::function<void(QPainter *, const QRectF &, const QColor &)>;
Clip::Painter compactButton(TintedIcon icon)
{
    return [icon](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        const bool enabled = c.isEnabled();
        const QRectF r = c.boundingRect().adjusted(2, 2, -2, -2);
        p->setPen(QPen(enabled ? theme::navy : theme::lineStrong, 2));
        p->setBrush(!enabled     ? theme::disabledField
                    : c.isDown() ? theme::skyLight
                                 : theme::surface);
        p->drawRoundedRect(r, 12, 12);
        const QColor ink = enabled ? theme::navy : theme::disabled;
        icon(p, QRectF(r.center().x() - 13, r.top() + 7, 26, 26), ink);
        p->setPen(ink);
        p->setFont(theme::font(kCompactCaption));
        p->drawText(QRectF(r.left(), r.top() + 36, r.width(), r.bottom() - r.top() - 40),
                    Qt::AlignHCenter | Qt::AlignVCenter, c.caption());
    };
}

void mirroredUndo(QPainter *p, const QRectF &box, const QColor &color)
{
    p->save();
    p->translate(2 * box.center().x(), 0);
    p->scale(-1, 1);
    art::plan::iconUndo(p, box, color);
    p->restore();
}

void buildHistoryButtons(StageBuilder &b)
{
    for (const auto &[name, rect, caption, icon] :
         {std::tuple{u"undoBtn"_s, layout::kUndoButton, u"元に戻す"_s, &art::plan::iconUndo},
          std::tuple{u"redoBtn"_s, layout::kRedoButton, u"やり直し"_s, &mirroredUndo}}) {
        Clip *button =
            b.topLevel(name, rect.topLeft(), rect.size(), z::TopButton, compactButton(icon));
        button->setCaption(caption);
        button->setTakesInput(true);
        button->setButtonMode(true);
        // Shown by the controller while an editing screen is in front.
        button->setVisible(false);
        button->setEnabled(false);
    }
}

} // namespace

void buildFreeElements(StageBuilder &b)
{
    Clip *top = b.topLevel(u"returnTopBtn"_s, layout::kTopButton.topLeft(),
                           layout::kTopButton.size(), z::TopButton, compactButton(&art::iconHome));
    top->setCaption(u"トップ"_s);
    top->setTakesInput(true);
    top->setButtonMode(true);
    // Read after the top button, as they stand.
    buildHistoryButtons(b);

    auto note = [&b](const QString &name, qreal x, qreal width, const QString &text) {
        auto *label = new TextLabel(name, QSizeF(width, 24));
        label->setPos(x, layout::kFooterY);
        label->setZValue(z::Notes);
        label->setFont(theme::font(theme::kFootnote));
        label->setColor(theme::inkMuted);
        label->setText(text);
        b.addTopLevel(label);
        return label;
    };
    note(u"copyRight"_s, 28, 360, u"© ZYVFan  ソルネファン ご提案書作成ツール"_s);
    // Its text states the electricity price, which start-up knows.
    note(u"keisai"_s, 400, 856, {})->setVisible(false);
}

QString keisaiText(unsigned tanka, bool estimated)
{
    // A high ceiling has no estimate: the note speaks of the plan alone.
    if (!estimated)
        return u"※機器の大きさと風の到達範囲は目安です。"_s;
    return u"※節電効果の数値は電気料金 %1 円/kWh で計算した試算値です。機器の大きさと風の到達範囲は目安です。"_s
        .arg(tanka);
}

void dressStageView(StageView &view)
{
    // Keyboard and assistive technology reach the stage; the ring is navy
    // (11 : 1 on the white cards) with a white edge for dark buttons.
    auto *keyboard = new StageKeyboard(&view, {theme::navy, theme::surface, 3});
    installStageAccessibility(&view, keyboard);
    view.setBackgroundBrush(theme::letterbox);
    view.setPortraitHint(u"横向きでご利用ください"_s, theme::font(theme::kHeading, true),
                         theme::surface);
}

void buildStage(StageBuilder &b)
{
    buildScreenPanels(b);
    buildWindowsAndFreeElements(b);
}

void buildScreenPanels(StageBuilder &b)
{
    Clip *backdrop = b.topLevel(u"stageBackdrop"_s, {0, 0}, QSizeF(kStageWidth, kStageHeight),
                                z::Backdrop, art::fill(theme::surface));
    backdrop->setTakesInput(false);
    buildOpeningScreens(b);
    buildPlanScreens(b);
    buildResultScreens(b);
    buildOutputScreens(b);
    buildLibraryScreen(b);
}

void buildWindowsAndFreeElements(StageBuilder &b)
{
    buildWindows(b);
    buildExportPlace(b);
    buildFreeElements(b);
}

} // namespace zyv::design
