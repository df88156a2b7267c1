// Elements that stay on the stage: the top button, the footer and the note.
#include "design/Layout.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/ZOrder.h"
#include "platform/stage/StageAccessible.h"
#include "platform/stage/StageKeyboard.h"
#include "platform/stage/StageView.h"

using namespace Qt::StringLiterals;

namespace zyv::design {

void buildFreeElements(StageBuilder &b)
{
    Clip *top = b.topLevel(u"returnTopBtn"_s, layout::kTopButton.topLeft(),
                           layout::kTopButton.size(), z::TopButton,
                           art::button(art::ButtonKind::Top, [](QPainter *p, const QRectF &r) {
                               art::iconHome(p, r, theme::navy);
                           }));
    top->setCaption(u"トップ"_s);
    top->setTakesInput(true);
    top->setButtonMode(true);

    auto note = [&b](const QString &name, qreal x, qreal width, const QString &text) {
        auto *label = new TextLabel(name, QSizeF(width, 24));
        label->setPos(x, layout::kFooterY);
        label->setZValue(z::Notes);
        label->setFont(theme::font(theme::kFootnote));
        label->setColor(theme::inkMuted);
        label->setText(text);
        b.scene()->addItem(label);
        b.registry().add(label);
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
    Clip *backdrop = b.topLevel(u"stageBackdrop"_s, {0, 0}, QSizeF(kStageWidth, kStageHeight),
                                z::Backdrop, art::fill(theme::surface));
    backdrop->setTakesInput(false);
    buildOpeningScreens(b);
    buildPlanScreens(b);
    buildResultScreens(b);
    buildOutputScreens(b);
    buildLibraryScreen(b);
    buildWindows(b);
    buildExportPlace(b);
    buildFreeElements(b);
}

} // namespace zyv::design
