// Message and confirmation windows, the drawing-file prompt and the save notices.
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/ZOrder.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace zyv::design {

QString imageFoldersPhrase(const QStringList &imageFolders)
{
    QStringList quoted;
    for (const QString &folder : imageFolders)
        quoted.append(u"「"_s + folder + u"」"_s);
    return quoted.join(u"と"_s) + u"フォルダ"_s;
}

QString savedImageItemLabel(const QString &fileName, const QString &folder, bool sharedName)
{
    return sharedName ? fileName + u"（"_s + folder + u"）"_s : fileName;
}

QString messageText(const QString &clipName, const QStringList &imageFolders)
{
    if (clipName == u"message14"_s)
        return u"開ける図面の画像がありません。\n%1に\nJPEG・PNG・GIF の画像を保存してください。"_s
            .arg(imageFoldersPhrase(imageFolders));
    static const QHash<QString, QString> texts = {
        {u"message2"_s,
         u"支店・営業所名とご担当者名が長すぎます。\n2つ合わせて29文字以内で入力してください。"_s},
        {u"message51"_s,
         u"図面の縮尺が入力されていません。\n縮尺の分母を1以上の数字で入力してください。"_s},
        {u"message52"_s, u"縮尺が小さすぎます。\n1/500 までの縮尺を入力してください。"_s},
        {u"message61"_s,
         u"部屋の幅または奥行きが入力されていません。\n0より大きい数字を、メートル単位で入力してください。"_s},
        {u"message62"_s, u"部屋の幅または奥行きが大きすぎます。\n200m 以下で入力してください。"_s},
        {u"message63"_s, u"部屋の幅または奥行きが小さすぎます。\n1m 以上で入力してください。"_s},
        {u"message11"_s,
         u"これ以上機器を配置できません。\n配置できる機器はファンと空調機を合わせて100台までです。"_s},
        {u"message12"_s,
         u"壁の線がまだ閉じていません。\n最後に最初の角をタップして、部屋を囲んでください。"_s},
        {u"message13"_s,
         u"ファンが配置されていません。\nファンを1台以上配置してから進んでください。"_s},
    };
    return texts.value(clipName);
}

namespace {

using art::ButtonKind;

// Title and body text of a window card, with a pictogram at the left.
Clip::Painter windowCard(const QString &title, const QString &body, art::Icon icon)
{
    auto base = art::roundedCard(theme::surface, 24, true);
    return [=](QPainter *p, const Clip &c) {
        base(p, c);
        if (icon)
            icon(p, QRectF(40, 40, 52, 52));
        p->setPen(theme::ink);
        p->setFont(theme::font(theme::kHeading, true));
        p->drawText(QRectF(112, 40, c.size().width() - 150, 52), Qt::AlignLeft | Qt::AlignVCenter,
                    title);
        if (!body.isEmpty()) {
            p->setPen(theme::inkMuted);
            p->setFont(theme::font(theme::kBody - 2));
            p->drawText(QRectF(112, 104, c.size().width() - 150, c.size().height() - 210),
                        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, body);
        }
    };
}

// A window with a card, its text and two buttons: the quiet one on the left.
void twoButtonWindow(StageBuilder &b, const QString &name, int zValue, const QString &title,
                     const QString &body, art::Icon icon, const QString &quietName,
                     const QString &quietCaption, const QString &mainName,
                     const QString &mainCaption, ButtonKind mainKind)
{
    Clip *card = nullptr;
    b.window(name, QSizeF(660, 340), zValue, &card);
    card->setPainter(windowCard(title, body, std::move(icon)));
    b.button(card, quietName, QRectF(112, 246, 240, 64), ButtonKind::Secondary, quietCaption);
    b.button(card, mainName, QRectF(372, 246, 250, 64), mainKind, mainCaption);
}

art::Icon alertIcon(const QColor &color)
{
    return [color](QPainter *p, const QRectF &r) { art::iconAlert(p, r, color); };
}

art::Icon questionIcon(const QColor &color)
{
    return [color](QPainter *p, const QRectF &r) { art::iconQuestion(p, r, color); };
}

void buildErrorWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"errorMsgWindow"_s, QSizeF(660, 340), z::Windows, &card);
    card->setPainter(windowCard(u"入力内容をご確認ください"_s, {}, alertIcon(theme::amber)));
    const QStringList names = {u"message2"_s,  u"message51"_s, u"message52"_s, u"message61"_s,
                               u"message62"_s, u"message63"_s, u"message11"_s, u"message12"_s,
                               u"message13"_s, u"message14"_s};
    for (const QString &name : names) {
        const QString text = messageText(name, b.imageFolders());
        Clip *message =
            b.child(card, name, QRectF(112, 104, 510, 130), [text](QPainter *p, const Clip &c) {
                p->setPen(theme::ink);
                p->setFont(theme::font(theme::kBody - 2));
                p->drawText(c.boundingRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                            text);
            });
        message->setVisible(false);
    }
    b.button(card, u"BtnErrorOK"_s, QRectF(392, 246, 230, 64), ButtonKind::Primary, u"OK"_s);
}

// Asks before the application ends; the controller shows the one of the two
// texts that says what becomes of the work in progress.
void buildQuitWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"quitWindow"_s, QSizeF(660, 340), z::QuitWindow, &card);
    card->setPainter(windowCard(u"終了しますか？"_s, {}, questionIcon(theme::sky)));
    const QList<std::pair<QString, QString>> texts = {
        {u"quitLost"_s,
         u"作成中のご提案（図面・壁の線・機器の配置・\n見積の選択）は保存されずに消えます。\n保存したご提案書はそのまま残ります。"_s},
        {u"quitKept"_s,
         u"作成中のご提案はこのまま残り、\n次回の起動時に続きから作業できます。\n保存したご提案書もそのまま残ります。"_s},
    };
    for (const auto &[name, text] : texts) {
        Clip *message =
            b.child(card, name, QRectF(112, 104, 510, 130), [text](QPainter *p, const Clip &c) {
                p->setPen(theme::ink);
                p->setFont(theme::font(theme::kBody - 2));
                p->drawText(c.boundingRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                            text);
            });
        message->setVisible(false);
    }
    b.button(card, u"BtnQuitCancel"_s, QRectF(112, 246, 240, 64), ButtonKind::Secondary,
             u"キャンセル"_s);
    b.button(card, u"BtnQuitOK"_s, QRectF(372, 246, 250, 64), ButtonKind::Danger, u"終了する"_s);
}

// The placed kinds that the estimate form has no row for; tbLeftOutKinds lists them.
void buildLeftOutWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"leftOutWindow"_s, QSizeF(760, 420), z::Windows, &card);
    card->setPainter(windowCard(
        u"見積に入らない機器があります"_s,
        u"見積の入力表に入るのは、空調機4種類とファン6種類までです。\n次の機器は、省エネ試算と見積書に含まれません。"_s,
        alertIcon(theme::amber)));
    TextStyle list;
    list.pixelSize = theme::kBody;
    list.bold = true;
    list.alignment = Qt::AlignLeft | Qt::AlignTop;
    b.text(card, u"tbLeftOutKinds"_s, QRectF(112, 186, 610, 120), {}, list);
    b.button(card, u"BtnLeftOutOK"_s, QRectF(472, 326, 250, 64), ButtonKind::Primary, u"OK"_s);
}

void buildNotice(StageBuilder &b, const QString &name, const QString &title, const QString &body,
                 art::Icon icon)
{
    Clip *card = nullptr;
    Clip *win = b.window(name, QSizeF(600, 230), z::SaveNotices, &card);
    card->setPainter(windowCard(title, body, std::move(icon)));
    win->setVisible(false);
}

void iconSaving(QPainter *p, const QRectF &r)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(theme::skyLight, 6));
    p->drawEllipse(r.adjusted(4, 4, -4, -4));
    p->setPen(QPen(theme::sky, 6, Qt::SolidLine, Qt::RoundCap));
    p->drawArc(r.adjusted(4, 4, -4, -4), 90 * 16, -120 * 16);
    p->restore();
}

void iconDone(QPainter *p, const QRectF &r)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(theme::mint);
    p->drawEllipse(r);
    p->setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath tick;
    tick.moveTo(r.left() + r.width() * 0.27, r.center().y());
    tick.lineTo(r.left() + r.width() * 0.44, r.top() + r.height() * 0.68);
    tick.lineTo(r.right() - r.width() * 0.25, r.top() + r.height() * 0.34);
    p->setBrush(Qt::NoBrush);
    p->drawPath(tick);
    p->restore();
}

} // namespace

QString leftOutEntry(bool fan, const QString &name, int count)
{
    return (fan ? u"・ファン　%1　%2台"_s : u"・空調機　%1　%2台"_s).arg(name).arg(count);
}

void buildWindows(StageBuilder &b)
{
    twoButtonWindow(
        b, u"page02AlertWindow"_s, z::Windows, u"お客様名が入力されていません"_s,
        u"お客様名を入れずに進むと、提案書は\n「案件名なし」として保存されます。\nこのまま進みますか？"_s,
        questionIcon(theme::sky), u"BtnPage02Return"_s, u"入力に戻る"_s, u"BtnPage02OK"_s,
        u"このまま進む"_s, ButtonKind::Primary);
    twoButtonWindow(
        b, u"returnTopAlertWindow"_s, z::Windows, u"トップに戻りますか？"_s,
        u"作成中の壁の線、機器の配置、見積の選択は\nすべて消去されます。登録した提案会社名・\n支店名・ご担当者名はそのまま残ります。"_s,
        alertIcon(theme::amber), u"BtnReturnTopCancelAlert"_s, u"キャンセル"_s,
        u"BtnReturnTopAlert"_s, u"トップに戻る"_s, ButtonKind::Danger);
    twoButtonWindow(
        b, u"page15deleteZumenFile"_s, z::Windows, u"この図面での作業を終えますか？"_s,
        u"メールの作成画面を開きました。作業を終えると、\n配置や見積の選択を消去してトップに戻ります。\n保存した提案書はそのまま残ります。"_s,
        questionIcon(theme::sky), u"BtnDeleteZumenCancel"_s, u"作業を続ける"_s,
        u"deleteZumenFileBtn"_s, u"終えてトップへ"_s, ButtonKind::Primary);
    buildErrorWindow(b);
    buildQuitWindow(b);
    buildLeftOutWindow(b);
    twoButtonWindow(
        b, u"updateAlertWindow"_s, z::UpdateWindow, u"新しいバージョンがあります"_s,
        u"このアプリの新しいバージョンが公開されています。\nダウンロードページを開きますか？"_s,
        questionIcon(theme::mint), u"BtnUpdateCancel"_s, u"あとで"_s, u"BtnUpdateOk"_s,
        u"ページを開く"_s, ButtonKind::Primary);
    buildNotice(b, u"saveAlertWindow"_s, u"提案書を保存しています"_s, u"しばらくお待ちください。"_s,
                iconSaving);
    buildNotice(b, u"saveFinishWindow"_s, u"提案書を保存しました"_s,
                u"ホームフォルダの「ZYVFan/提案書データ」に保存しました。"_s, iconDone);
}

} // namespace zyv::design
