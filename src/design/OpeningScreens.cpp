// Cover, top menu, registration, ceiling height and drawing choice.
#include "design/Layout.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/ZOrder.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/StageView.h"

using namespace Qt::StringLiterals;

namespace zyv::design {

namespace {

// Builds the screens that come before any drawing is opened: a full-stage cover, the menu, the
// customer form, and the choices of ceiling and drawing. buildOpeningScreens runs one builder for
// each on the same StageBuilder, and no builder reads what another made. Nothing here responds to
// a tap; the clips are only given object names to be found by, so renaming one also affects
// whatever looks it up.
void buildCover(StageBuilder &b)
{
    Clip *cover = b.topLevel(u"page00Hyousi"_s, {0, 0}, QSizeF(kStageWidth, kStageHeight), z::Cover,
                             art::cover());
    // The cover holds no button of its own, so the clip itself has to accept the tap.
    cover->setTakesInput(true);
    // A tap anywhere starts: read out and pressed as one button.
    cover->setProperty(front::kRole, QString::fromLatin1(front::kButton));
    cover->setProperty(front::kName, u"画面をタップしてはじめる"_s);
}

void buildTopMenu(StageBuilder &b)
{
    Clip *page =
        b.screen(u"page01Top"_s, u"メニュー"_s, u"はじめる操作を選んでください"_s, true, false);
    b.card(
        page, u"newFileBtn"_s, QRectF(60, 160, 360, 440), u"新しい提案書をつくる"_s,
        u"お客様情報の登録から始めて、\n図面の取り込み、機器の配置、\n節電試算と見積まで順に進めます。"_s,
        art::iconNewProposal);
    // The folders are read from the builder while the card is made and become fixed text, so they
    // must be known before this runs.
    b.card(page, u"viewFileBtn"_s, QRectF(460, 160, 360, 440), u"保存した図面から始める"_s,
           u"%1\n図面の画像を開いて、\n配置図を作成します。"_s.arg(
               imageFoldersLines(b.imageFolders(), u"にある"_s)),
           art::iconOpenImage);
    b.card(page, u"proposalLibraryBtn"_s, QRectF(860, 160, 360, 440), u"保存した提案書"_s,
           u"これまでにつくった提案書を開いて、\n続きの作業や改訂版の作成が\nできます。"_s,
           iconLibrary);
}

void buildRegistration(StageBuilder &b)
{
    Clip *page =
        b.screen(u"page02Registration"_s, u"お客様情報の登録"_s,
                 u"提案書の表紙とヘッダーに載せる内容です。お客様名は空欄のままでも進めます。"_s,
                 true, false);
    // Labels and fields are children of this card and use its coordinates. The button at the end
    // belongs to the page, so its y of 604 is a page position, 492 down the card.
    Clip *form =
        b.child(page, {}, QRectF(190, 112, 900, 590), art::roundedCard(theme::surface, 22));
    struct Row
    {
        QString name, label, placeholder, note;
    };
    const Row rows[] = {
        {u"clientNameTB"_s, u"お客様名"_s, u"例：株式会社サンプル"_s,
         u"「様」「御中」は提案書に自動で付きます"_s},
        {u"kaishaNameTB"_s, u"提案会社名"_s, u"例：〇〇設備株式会社"_s, {}},
        {u"shitenNameTB"_s, u"支店・営業所名"_s, u"例：東京支店"_s,
         u"支店・営業所名とご担当者名は、合わせて29文字まで入力できます"_s},
        {u"TantoNameTB"_s, u"ご担当者名"_s, u"例：山田 太郎"_s, {}},
    };
    qreal y = 40;
    for (const Row &row : rows) {
        b.text(form, {}, QRectF(48, y, 220, 66), row.label,
               {theme::kBody, true, theme::ink, Qt::AlignLeft | Qt::AlignVCenter});
        b.input(form, row.name, QRectF(270, y, 580, 66), row.placeholder);
        if (!row.note.isEmpty())
            b.text(form, {}, QRectF(272, y + 68, 600, 26), row.note,
                   {theme::kSmall, false, theme::inkMuted, Qt::AlignLeft | Qt::AlignVCenter});
        // A row with a note needs 20 more, as the note reaches 94 below the row's top. The rows
        // start at 40, 152, 244 and 356, and the last field ends at 422, above the button.
        y += row.note.isEmpty() ? 92 : 112;
    }
    b.button(page, u"RegistrationOKBtn"_s, QRectF(792, 604, 250, 66), art::ButtonKind::Primary,
             u"次へ"_s);
}

void buildCeiling(StageBuilder &b)
{
    Clip *page = b.screen(u"page03Ceil"_s, u"天井の高さ"_s,
                          u"機器を設置する部屋の天井の高さを選んでください"_s, true);
    b.card(page, u"ceilHighBtn"_s, QRectF(170, 160, 440, 440), u"天井が高い"_s,
           u"高天井では節電試算を行わず、\n設置プラン図と簡易見積を作成します。"_s,
           art::iconCeilingHigh);
    b.card(page, u"ceilLowBtn"_s, QRectF(670, 160, 440, 440), u"天井が低い"_s,
           u"設置プラン図、夏・冬・通年の節電試算、\n簡易見積を作成します。"_s,
           art::iconCeilingLow);
}

void buildDrawingChoice(StageBuilder &b)
{
    Clip *page = b.screen(
        u"page04Zumen"_s, u"図面の種類"_s,
        u"お客様の図面を選んでください。図面がなくても部屋の寸法から作成できます。"_s, true);
    struct Choice
    {
        QString name, title, subtitle;
        art::Icon icon;
    };
    // iconPaper needs a label and a proportion besides the usual two arguments, so a small lambda
    // supplies them. The proportion is the long side over the short one, about 1.414 for both
    // sizes.
    const Choice choices[] = {
        {u"zumenA3Btn"_s, u"A3 の図面"_s, u"縮尺がわかる A3 の図面を\n撮影します"_s,
         [](QPainter *p, const QRectF &r) { art::iconPaper(p, r, u"A3"_s, 420.0 / 297.0); }},
        {u"zumenA4Btn"_s, u"A4 の図面"_s, u"縮尺がわかる A4 の図面を\n撮影します"_s,
         [](QPainter *p, const QRectF &r) { art::iconPaper(p, r, u"A4"_s, 297.0 / 210.0); }},
        {u"zumenOtherBtn"_s, u"その他の図面"_s,
         u"縮尺がわからない図面を\n撮影し、10m の長さを\n定規で合わせます"_s,
         art::iconOtherDrawing},
        {u"zumenNashiBtn"_s, u"図面なし"_s, u"部屋の幅と奥行きを\n入力して作成します"_s,
         art::iconNoDrawing},
    };
    qreal x = 62;
    for (const Choice &c : choices) {
        b.card(page, c.name, QRectF(x, 170, 278, 400), c.title, c.subtitle, c.icon);
        // Cards of 278 with gaps of 10 start at 62, 350, 638 and 926, and the last one ends at
        // 1204. A fifth choice would need narrower cards.
        x += 278 + 10;
    }
}

} // namespace

void buildOpeningScreens(StageBuilder &b)
{
    buildCover(b);
    buildTopMenu(b);
    buildRegistration(b);
    buildCeiling(b);
    buildDrawingChoice(b);
}

} // namespace zyv::design
