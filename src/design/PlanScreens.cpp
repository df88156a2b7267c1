// Floor-plan wizard, wall tracing and placement screens, and the plan layers
// that lie between the photo and the screens.
#include "design/IconArtwork.h"
#include "design/Layout.h"
#include "design/PlanArtwork.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/ZOrder.h"
#include "platform/stage/FlatLayer.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/StageView.h"

#include <QFontMetricsF>

using namespace Qt::StringLiterals;

namespace zyv::design {

namespace {

using art::ButtonKind;

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Inside the side column (its own coordinates): the step forward at the bottom,
// the alternative above it.
const QRectF kSideOk(14, 548, 298, 66);
const QRectF kSideSecond(14, 470, 298, 62);

art::Icon colored(void (*icon)(QPainter *, const QRectF &, const QColor &), const QColor &color)
{
    return [icon, color](QPainter *p, const QRectF &r) { icon(p, r, color); };
}

// The right-hand column of a plan screen; it takes the touches that land on it
// so that they never reach the plan below.
Clip *sideColumn(StageBuilder &b, Clip *page)
{
    Clip *side = b.child(page, {}, layout::kSideColumn, art::plan::sidePanel());
    side->setTakesInput(true);
    return side;
}

// A hint card at the top of the side column: a picture and a few lines.
void sideHint(StageBuilder &b, Clip *side, qreal height, const QRectF &pictureRect, art::Icon icon,
              const QString &lines)
{
    Clip *card = b.child(side, {}, QRectF(12, 12, 302, height), art::plan::hintCard());
    b.child(card, {}, pictureRect, art::plan::picture(std::move(icon)));
    b.text(card, {}, QRectF(18, pictureRect.bottom() + 14, 266, height - pictureRect.bottom() - 24),
           lines, {theme::kCaption, false, theme::ink, kTopLeft});
}

Clip *okButton(StageBuilder &b, Clip *side, const QString &name)
{
    return b.button(side, name, kSideOk, ButtonKind::Primary, u"次へ"_s);
}

// A tile that acts as a button: a pictogram (or nothing) above its caption.
Clip *tileButton(StageBuilder &b, QGraphicsItem *parent, const QString &name, const QRectF &rect,
                 const QString &caption, art::Icon icon, int captionPixelSize)
{
    Clip *tile = b.child(parent, name, rect, art::plan::tile(std::move(icon), captionPixelSize));
    tile->setCaption(caption);
    tile->setTakesInput(true);
    tile->setButtonMode(true);
    return tile;
}

Clip *retakeButton(StageBuilder &b, Clip *side)
{
    return b.button(side, u"returnCameraBtn"_s, kSideSecond, ButtonKind::Secondary, u"撮り直す"_s,
                    art::iconCamera);
}

void buildScale(StageBuilder &b)
{
    Clip *page = b.screen(u"page05Shukushaku"_s, u"図面の縮尺"_s,
                          u"撮影する図面に書かれている縮尺を選んでください"_s, true);
    b.text(page, {}, QRectF(140, 134, 600, 36), u"よく使う縮尺"_s,
           {theme::kBody, true, theme::ink, kLeft});
    const int scales[] = {50, 100, 200, 250, 300};
    qreal x = 140;
    for (int n : scales) {
        tileButton(b, page, u"shukushaku%1Btn"_s.arg(n), QRectF(x, 176, 184, 112), u"1/%1"_s.arg(n),
                   {}, theme::kTitle);
        x += 204;
    }

    Clip *other =
        b.child(page, {}, QRectF(136, 330, 1008, 160), art::roundedCard(theme::surface, 20));
    b.text(other, {}, QRectF(34, 34, 380, 36), u"その他の縮尺"_s,
           {theme::kBody, true, theme::ink, kLeft});
    b.text(other, {}, QRectF(34, 74, 380, 48),
           u"1 から 500 までの数字を入力して\n「決定」を押してください"_s,
           {theme::kCaption, false, theme::inkMuted, kTopLeft});
    b.text(other, {}, QRectF(440, 40, 70, 70), u"1/"_s,
           {theme::kTitle, true, theme::navy, Qt::AlignRight | Qt::AlignVCenter});
    b.input(other, u"shukushakuTB"_s, QRectF(516, 40, 220, 70), u"例：150"_s);
    b.button(other, u"shukushakuOtherOKBtn"_s, QRectF(764, 40, 206, 70), ButtonKind::Primary,
             u"決定"_s);

    b.button(page, u"shukushakuUnKnownBtn"_s, QRectF(140, 540, 460, 76), ButtonKind::Secondary,
             u"縮尺がわからない"_s, colored(art::iconQuestion, theme::sky));
    b.text(
        page, {}, QRectF(630, 540, 510, 76),
        u"縮尺のわからない図面は、撮影のあとで\n図面上の 10m の長さに定規を合わせて縮尺を決めます"_s,
        {theme::kCaption, false, theme::inkMuted, kLeft});
}

void buildRoomSize(StageBuilder &b)
{
    Clip *page = b.screen(u"page06RoomSizeSet"_s, u"部屋の大きさ"_s,
                          u"部屋の幅と奥行きをメートルで入力して「次へ」を押してください"_s, true);
    Clip *card =
        b.child(page, {}, QRectF(190, 124, 900, 500), art::roundedCard(theme::surface, 22));
    b.child(card, {}, QRectF(40, 70, 300, 300), art::plan::picture(art::plan::iconRoomSize));
    struct Field
    {
        QString name, label;
    };
    const Field fields[] = {{u"roomSizeYokoTB"_s, u"幅"_s}, {u"roomSizeTateTB"_s, u"奥行き"_s}};
    qreal y = 80;
    for (const Field &f : fields) {
        b.text(card, {}, QRectF(390, y, 130, 70), f.label, {theme::kBody, true, theme::ink, kLeft});
        b.input(card, f.name, QRectF(520, y, 240, 70), u"0.0"_s);
        b.text(card, {}, QRectF(774, y, 60, 70), u"m"_s,
               {theme::kHeading, true, theme::navy, kLeft});
        y += 100;
    }
    b.text(card, {}, QRectF(392, 282, 460, 56),
           u"1m から 200m までの長さを、メートルで入力してください（小数も入力できます）"_s,
           {theme::kCaption, false, theme::inkMuted, kTopLeft});
    b.button(card, u"roomSizeOKBtn"_s, QRectF(594, 390, 246, 68), ButtonKind::Primary, u"次へ"_s);
}

void buildCameraStart(StageBuilder &b)
{
    Clip *page = b.screen(u"page07CameraStart"_s, u"図面の撮影"_s,
                          u"図面の全体が写るように、明るい場所で真上から撮影してください"_s, true);
    b.card(page, u"cameraStartBtn"_s, QRectF(420, 116, 440, 450), u"カメラを起動"_s,
           u"図面の四隅まで写るように撮影します。\n撮影のあとで位置と大きさを合わせます。"_s,
           art::iconCamera);
    b.button(page, u"goto10Btn"_s, QRectF(480, 590, 320, 64), ButtonKind::Secondary,
             u"撮影せずに進む"_s);
    b.text(page, {}, QRectF(190, 662, 900, 30),
           u"撮影せずに進むと、前に撮影した写真があればそのまま使います"_s,
           {theme::kCaption, false, theme::inkMuted, Qt::AlignCenter});
}

const QString kMoveZoomHint =
    u"・1本指でドラッグすると\n　写真が動きます\n・2本指で広げる・つまむと\n　拡大・縮小します"_s;

void buildPaperFit(StageBuilder &b)
{
    Clip *page = b.screen(
        u"page09ZumenFit"_s, u"図面の位置合わせ"_s,
        u"写真を動かして拡大・縮小し、図面の用紙の四隅を枠の角に合わせてください"_s, false);
    Clip *frame = b.child(page, u"myArea"_s, layout::kPlanArea, art::plan::paperFrame());
    b.registry().add(frame);
    Clip *side = sideColumn(b, page);
    sideHint(b, side, 330, QRectF(61, 14, 180, 130), art::plan::iconPaperFit,
             u"・用紙の四隅をオレンジの\n　角に合わせます\n"_s + kMoveZoomHint);
    retakeButton(b, side);
    okButton(b, side, u"zumenFitOKBtn"_s);
}

void buildPosition(StageBuilder &b)
{
    Clip *page = b.screen(
        u"page10PosFit"_s, u"写真の位置"_s,
        u"図面が見やすい位置と大きさになるように写真を合わせてください。次へ進むと写真は固定されます"_s,
        false);
    Clip *side = sideColumn(b, page);
    sideHint(b, side, 300, QRectF(101, 22, 100, 100), art::plan::iconMoveZoom,
             kMoveZoomHint + u"\n・壁をなぞる範囲が左の\n　枠に入るようにします"_s);
    retakeButton(b, side);
    okButton(b, side, u"PosOKBtn"_s);
}

void buildFreeRuler(StageBuilder &b)
{
    Clip *page = b.screen(
        u"page11FreeShukushaku"_s, u"縮尺の設定"_s,
        u"左下の定規の両端をドラッグして、図面上で 10m とわかる長さに合わせてください"_s, false);
    Clip *side = sideColumn(b, page);
    sideHint(
        b, side, 330, QRectF(14, 18, 274, 200), art::plan::iconRuler10m,
        u"図面上で長さが 10m とわかる壁や\n寸法線を探し、定規のつまみを\nその両端の真下に合わせます。"_s);
    okButton(b, side, u"FreeShukushakuOKBtn"_s);
}

void buildWallLine(StageBuilder &b)
{
    Clip *page = b.screen(
        u"page12WallLine"_s, u"壁の線"_s,
        u"部屋の角を順にタップして壁をなぞります。最後に最初の角をタップすると部屋が閉じます"_s,
        false);
    Clip *side = sideColumn(b, page);
    sideHint(b, side, 290, QRectF(51, 16, 200, 170), art::plan::iconTraceCorners,
             u"① 部屋の角を順にタップ\n② 最初の角をタップして囲む\n③ 囲めたら「次へ」"_s);
    // Only with a room rectangle (no drawing): its corners become the walls at once.
    b.button(side, u"traceRectBtn"_s, QRectF(14, 314, 298, 62), ButtonKind::Secondary,
             u"四角形で囲む"_s, colored(art::plan::iconTraceRect, theme::navy))
        ->setVisible(false);
    b.button(side, u"wallLineBackBtn"_s, QRectF(14, 392, 298, 62), ButtonKind::Secondary,
             u"1つ戻す"_s, colored(art::plan::iconUndo, theme::navy));
    b.button(side, u"wallLineReTryBtn"_s, kSideSecond, ButtonKind::Secondary, u"最初から"_s,
             colored(art::plan::iconRetry, theme::navy));
    okButton(b, side, u"wallLineOKBtn"_s);
}

void buildPlacement(StageBuilder &b)
{
    Clip *page = b.screen(
        u"page13Haichi"_s, u"機器の配置"_s,
        u"ボタンで機器を追加して図面の上へドラッグします。すばやくタップすると向きが変わります"_s,
        false);
    Clip *side = sideColumn(b, page);
    // New icons appear at (980, 140) of the stage: keep that spot free and say so.
    b.child(side, {}, QRectF(10, 6, 306, 76),
            art::plan::dropZone(u"追加した機器は\nここに置かれます"_s, {}, theme::lineStrong,
                                Qt::AlignRight, theme::inkMuted));
    b.text(side, {}, QRectF(14, 86, 200, 24), u"循環ファン"_s,
           {theme::kCaption, true, theme::ink, kLeft});
    // Fan kinds 7 and 8 are the models VN-08 and VN-07.
    const int fanModels[] = {1, 2, 3, 4, 5, 6, 8, 7};
    for (int k = 0; k < 8; ++k) {
        const QRectF rect(10 + (k % 4) * 78, 112 + (k / 4) * 74, 72, 70);
        const QString model = u"VN-%1"_s.arg(fanModels[k], 2, 10, QLatin1Char('0'));
        tileButton(
            b, side, u"addAir%1Btn"_s.arg(k + 1, 2, 10, QLatin1Char('0')), rect, model,
            [badge = fanModels[k]](QPainter *p, const QRectF &r) {
                art::drawFan(p, r, theme::navy);
                art::drawFanBadge(p, r, badge);
            },
            theme::kSmall)
            ->setProperty(front::kName, model + u" を追加"_s);
    }
    b.text(side, {}, QRectF(14, 260, 200, 24), u"空調機"_s,
           {theme::kCaption, true, theme::ink, kLeft});
    struct Pac
    {
        QString label;
        art::Icon icon;
    };
    const Pac pacs[] = {
        {u"4方向"_s, [](QPainter *p, const QRectF &r) { art::plan::iconCassette(p, r, 4); }},
        {u"2方向"_s, [](QPainter *p, const QRectF &r) { art::plan::iconCassette(p, r, 2); }},
        {u"1方向"_s, [](QPainter *p, const QRectF &r) { art::plan::iconCassette(p, r, 1); }},
        {u"天吊"_s, art::plan::iconCeilingSuspended},
        {u"床置"_s, art::plan::iconFloorStanding},
    };
    for (int k = 0; k < 5; ++k)
        tileButton(b, side, u"addPac%1Btn"_s.arg(k + 1, 2, 10, QLatin1Char('0')),
                   QRectF(10 + k * 62, 286, 58, 74), pacs[k].label, pacs[k].icon, theme::kSmall)
            ->setProperty(front::kName, u"空調機 "_s + pacs[k].label + u" を追加"_s);

    b.button(side, u"deleteWindBtn"_s, QRectF(10, 368, 146, 60), ButtonKind::Secondary,
             u"すべて削除"_s);
    b.button(side, u"haichiOKBtn"_s, QRectF(164, 368, 152, 60), ButtonKind::Primary, u"次へ"_s);
    // What the bands drawn from each fan mean; the plan page repeats it.
    Clip *legend = b.child(side, u"airflowLegend"_s, QRectF(14, 434, 302, 84));
    legend->setPainter([](QPainter *p, const Clip &c) {
        art::icons::paintAirflowLegend(p, c.boundingRect(), theme::kCaption);
    });
    // The delete corner: an icon dropped right of x 950 and below y 602 is removed.
    b.child(side, {}, QRectF(14, 520, 302, 100),
            art::plan::dropZone(u"ここにドラッグして削除"_s,
                                colored(art::plan::iconTrash, theme::danger), theme::danger));
}

// The unit of a dimension label, in a label of its own just after the
// label's text; it moves with the label and is shown only beside a number.
void unitBeside(StageBuilder &b, TextLabel *value, const QString &name)
{
    const QRectF box = value->boundingRect();
    TextLabel *unit = b.text(value, name, QRectF(0, 0, 40, box.height()), u"m"_s,
                             {theme::kBody, false, theme::inkMuted, kLeft});
    const auto follow = [value, unit, box] {
        const qreal advance = QFontMetricsF(value->font()).horizontalAdvance(value->text());
        const qreal left =
            (value->alignment() & Qt::AlignHCenter) ? box.center().x() - advance / 2 : box.left();
        unit->setX(left + advance + 3);
        unit->setVisible(!value->text().isEmpty());
    };
    QObject::connect(value, &TextLabel::textChanged, unit, follow);
    follow();
}

void buildTracingLayers(StageBuilder &b)
{
    Clip *draw = b.topLevel(u"pageDraw"_s, {0, 0}, {}, z::DrawSurface);
    b.child(draw, u"drawArea"_s, layout::kPlanArea)->setTakesInput(true);
    Clip *grid = b.topLevel(u"pageGrid"_s, {0, 0},
                            QSizeF(layout::kPlanArea.right(), layout::kPlanArea.bottom()), z::Grid,
                            art::plan::grid(layout::kPlanArea));
    // Read out as the plan, with the controller's summary of what it holds.
    grid->setProperty(front::kRole, QString::fromLatin1(front::kGraphic));
    grid->setProperty(front::kName, u"図面"_s);

    b.topLevel(u"container1"_s, {0, 0}, {}, z::Corners);
    b.topLevel(u"container2"_s, {0, 0}, {}, z::Walls);
    Clip *icons = b.topLevel(u"container3"_s, {0, 0}, {}, z::Icons);
    // A hundred icons with their airflow are blitted as one picture while none moves.
    icons->setGraphicsEffect(new FlatLayer(icons));
    // Room-size labels; the width label is moved vertically, the depth label
    // sideways. The frame leans left so that a full-width room's depth label
    // and its unit still end inside the plan area.
    const QRectF room(32, 148, 800, 500);
    TextLabel *width =
        b.text(icons, u"tbAreaSqWidth"_s, QRectF(room.center().x() - 60, room.top() - 40, 120, 32),
               {}, {theme::kBody, true, theme::ink, Qt::AlignCenter});
    TextLabel *depth = b.text(icons, u"tbAreaSqHeight"_s,
                              QRectF(room.right() + 10, room.center().y() - 16, 80, 32), {},
                              {theme::kBody, true, theme::ink, kLeft});
    unitBeside(b, width, u"areaSqWidthUnit"_s);
    unitBeside(b, depth, u"areaSqHeightUnit"_s);
    b.topLevel(u"myAreaBase"_s, room.topLeft(), room.size(), z::Icons);
}

void buildPhotoLayers(StageBuilder &b)
{
    b.topLevel(u"containerPhoto"_s, {640, 376}, {}, z::Photo);
    b.topLevel(u"photo_mask"_s, {0, 0}, QSizeF(kStageWidth, kStageHeight), z::PhotoMask,
               art::plan::mask(layout::kPlanArea));

    // Below the stage, never seen: it only holds the last photo's address.
    TextInput *url = b.input(nullptr, u"myPhotoFileURLTB"_s, QRectF(25, 770, 600, 40));
    url->setZValue(z::Parked);
    b.addTopLevel(url);
}

// 「10ｍ」 as the other labels write a length: 「10 m」.
QString scaleBarText(const QString &length)
{
    QString text = length;
    return text.replace(u"ｍ"_s, u" m"_s);
}

void buildRuler(StageBuilder &b)
{
    // The handles' art, shadow included, lies between the plan area and the
    // stage's bottom edge, 1 px clear of each.
    const qreal kHandleTop = layout::kPlanArea.bottom() + 1;
    const QSizeF kHandleSize(60, kStageHeight - 1 - kHandleTop);
    constexpr qreal kHandleHitMargin = 10;
    b.topLevel(u"sq"_s, {60, 694}, QSizeF(110, 8), z::ScaleBar, art::plan::scaleBar());
    // End marks: centred on their x, which is the bar's end.
    const auto mark = [&b](const QString &name, qreal x) {
        Clip *m = b.topLevel(name, {x, 686}, QSizeF(2, 24), z::ScaleBar, art::fill(theme::navy));
        m->setAnchor({1, 0});
        return m;
    };
    mark(u"memori0m"_s, 60);
    Clip *end = mark(u"memori10m"_s, 170);
    // A plate keeps the label readable over any photo.
    b.child(end, {}, QRectF(-28, -26, 56, 24), [](QPainter *p, const Clip &c) {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(theme::surface);
        p->drawRoundedRect(c.boundingRect(), 6, 6);
    });
    // memoriTxt holds the bar's length as the scale rules name it (「10ｍ」); the
    // label shown beside it writes the unit as every other label does (「10 m」).
    const TextStyle barStyle{theme::kCaption, true, theme::navy, Qt::AlignCenter};
    TextLabel *length = b.text(end, u"memoriTxt"_s, QRectF(-40, -26, 80, 24), u"10ｍ"_s, barStyle);
    TextLabel *shown = b.text(end, u"memoriTxtShown"_s, QRectF(-40, -26, 80, 24),
                              scaleBarText(u"10ｍ"_s), barStyle);
    length->setVisible(false);
    QObject::connect(length, &TextLabel::textChanged, shown,
                     [shown](const QString &text) { shown->setText(scaleBarText(text)); });
    for (const auto &[name, x] : {std::pair{u"LBall"_s, 60.0}, std::pair{u"RBall"_s, 170.0}}) {
        // Drawn whole between the plan area and the stage's edge; the touch
        // area reaches a little into the plan, so that 80 x 45 of it lie on the stage.
        Clip *ball =
            b.topLevel(name, {x, 725}, kHandleSize, z::RulerHandles, art::plan::rulerHandle());
        ball->setAnchor({kHandleSize.width() / 2, 725 - kHandleTop});
        ball->setHitMargin(kHandleHitMargin);
        ball->setTakesInput(true);
        ball->setButtonMode(true);
    }
}

// Told when a photo or chosen image cannot be read; laid out hidden.
void buildPhotoErrorWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    Clip *win = b.window(u"photoErrorWindow"_s, QSizeF(660, 340), z::Windows, &card);
    const WindowText &text = windowText(u"photoErrorWindow"_s);
    card->setPainter(
        art::plan::messageCard(text.title, text.body, [](QPainter *p, const QRectF &r) {
            art::iconAlert(p, r, theme::amber);
        }));
    b.button(card, u"BtnPhotoErrorOK"_s, QRectF(392, 246, 230, 64), ButtonKind::Primary, u"OK"_s);
    win->setVisible(false);
}

// On a device without a camera: the stored images as large tiles, newest
// first; the controller fills the list each time it opens. Laid out hidden.
void buildPhotoPickerWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    Clip *win = b.window(u"photoPickerWindow"_s, QSizeF(1200, 700), z::Windows, &card);
    b.text(card, u"photoPickerTitle"_s, QRectF(32, 22, 900, 44), u"図面の画像を選んでください"_s,
           {theme::kHeading, true, theme::navy, kLeft});
    b.text(card, u"photoPickerHint"_s, QRectF(32, 68, 900, 30),
           u"この端末ではカメラを使えません。保存されている画像から、新しい順に表示しています"_s,
           {theme::kCaption, false, theme::inkMuted, kLeft});
    b.button(card, u"photoPickerCancelBtn"_s, QRectF(968, 24, 200, 64), ButtonKind::Secondary,
             u"キャンセル"_s);
    Clip *list = b.child(card, u"photoPickerList"_s, layout::kPickerList);
    list->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    list->setTakesInput(true);
    b.child(list, u"photoPickerContent"_s, QRectF(QPointF(0, 0), layout::kPickerList.size()));
    b.child(card, u"photoPickerScrollBar"_s,
            QRectF(layout::kPickerList.right() + 6, layout::kPickerList.top(),
                   layout::kScrollBarWidth, 0),
            art::plan::scrollThumb())
        ->setVisible(false);
    b.text(
         card, u"photoPickerEmpty"_s, layout::kPickerList,
         u"表示できる画像がありません。\n「ピクチャ」「Download」とホームフォルダーにある\nJPEG・PNG・GIF の画像を表示します"_s,
         {theme::kBody, false, theme::inkMuted, Qt::AlignCenter})
        ->setVisible(false);
    win->setVisible(false);
}

} // namespace

void buildPlanScreens(StageBuilder &b)
{
    buildScale(b);
    buildRoomSize(b);
    buildCameraStart(b);
    buildPaperFit(b);
    buildPosition(b);
    buildFreeRuler(b);
    buildWallLine(b);
    buildPlacement(b);
    buildTracingLayers(b);
    buildPhotoLayers(b);
    buildRuler(b);
    buildPhotoErrorWindow(b);
    buildPhotoPickerWindow(b);
}

} // namespace zyv::design
