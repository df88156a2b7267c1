// Message and confirmation windows, the drawing-file prompt and the save notices.
#include "design/Layout.h"
#include "design/Screens.h"
#include "design/Theme.h"
#include "design/WindowTextHeights.h"
#include "design/ZOrder.h"
#include "platform/stage/InkPad.h"
#include "platform/stage/StageFront.h"
#include "platform/stage/StageView.h"
#include "platform/stage/TextLabel.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zyv::design {

namespace {

// Boxes of a window card of 660 x 340 with its buttons and of a notice card of
// 600 x 230.
constexpr QSizeF kTitle(510, 52), kBody(510, 130);
constexpr QSizeF kNoticeTitle(450, 52), kNoticeBody(450, 96);
// The save error's cause: up to five lines, a long system text wrapped among them.
constexpr QSizeF kSaveErrorBody(510, 170);
constexpr int kBodySize = theme::kBody - 2;
// A message window is as tall as the text it shows: its buttons stand
// kTextToButtons below the lowest text, and the card ends kCardFoot below them.
constexpr qreal kTextToButtons = 20, kCardFoot = 24;
// The card's data slot that holds where its own text ends (windowCard's texts).
constexpr int kTextBottomKey = 0x7a79;

WindowText card(const QString &name, const QString &title, const QString &body)
{
    return {name, title, body, kTitle, kBody, theme::kHeading, kBodySize};
}

WindowText notice(const QString &name, const QString &title, const QString &body)
{
    return {name, title, body, kNoticeTitle, kNoticeBody, theme::kHeading, kBodySize};
}

} // namespace

QString saveFinishText(const QString &clientName)
{
    return clientName.isEmpty() ? u"提案書を保存しました"_s
                                : clientName + u"様の提案書を保存しました"_s;
}

QString saveFailureText(const ExportFailure &failure)
{
    switch (failure.fault) {
    case ExportFault::NameTooLong:
        return u"お客様名が長すぎて、ファイル名にできません。\n"
               "お客様名を短くしてから、\nもう一度保存してください。"_s;
    case ExportFault::NoPermission:
        return u"保存先のフォルダに書き込む許可がありません。\n"
               "端末の設定でこのアプリにファイルの保存を\n"
               "許可してから、もう一度保存してください。"_s;
    case ExportFault::NoSpace:
        return u"端末の空き容量が足りません。\n"
               "不要なファイルを削除して空き容量を作ってから、\n"
               "もう一度保存してください。"_s;
    case ExportFault::Other:
        break;
    }
    const QString cause =
        failure.detail.isEmpty() ? QString() : u"（"_s + failure.detail + u"）\n"_s;
    return u"保存中にエラーが起きました。\n"_s + cause +
           u"端末の状態を確かめてから、\nもう一度保存してください。"_s;
}

const QList<WindowText> &windowTexts()
{
    static const QList<WindowText> texts = {
        card(u"message2"_s, u"支店・営業所名とご担当者名が長すぎます"_s,
             u"支店・営業所名とご担当者名は、\n2つ合わせて29文字以内で入力してください。"_s),
        card(
            u"message51"_s, u"縮尺が入力されていません"_s,
            u"図面に書かれた縮尺の分母を、\n1以上の数字で入力してください。\n（縮尺 1/100 なら 100）"_s),
        card(u"message52"_s, u"縮尺が小さすぎます"_s,
             u"1/500 より小さい縮尺には対応していません。\n分母を500以下で入力してください。"_s),
        card(u"message61"_s, u"部屋の大きさが入力されていません"_s,
             u"部屋の幅と奥行きを、メートル単位の\n0より大きい数字で入力してください。"_s),
        card(u"message62"_s, u"部屋が大きすぎます"_s,
             u"部屋の幅と奥行きは、\nそれぞれ200m以下で入力してください。"_s),
        card(u"message63"_s, u"部屋が小さすぎます"_s,
             u"部屋の幅と奥行きは、\nそれぞれ1m以上で入力してください。"_s),
        card(
            u"message11"_s, u"これ以上機器を配置できません"_s,
            u"配置できる機器は、ファンと空調機を\n合わせて100台までです。\n不要な機器を削除してから追加してください。"_s),
        card(u"message12"_s, u"壁の線が閉じていません"_s,
             u"最後に最初の角をタップして、\n部屋をひと回り囲んでください。"_s),
        card(u"message13"_s, u"ファンが配置されていません"_s,
             u"ファンを1台以上配置してから、\n次へ進んでください。"_s),
        card(
            u"message14"_s, u"開ける図面の画像がありません"_s,
            imageFoldersPhrase({u"Download"_s}) +
                u"に、\nJPEG・PNG・GIF の画像がありません。\n画像を保存してから開いてください。"_s),
        card(
            u"page02AlertWindow"_s, u"お客様名が入力されていません"_s,
            u"お客様名を入れずに進むと、提案書は\n「案件名なし」として保存されます。\nこのまま進みますか？"_s),
        card(
            u"returnTopAlertWindow"_s, u"トップに戻りますか？"_s,
            u"作成中の提案書は画面から消え、\n「保存した提案書」から開き直せます。\n登録した提案会社名、支店・営業所名、ご担当者名は\nそのまま残ります。"_s),
        // page15deleteZumenFile: its title, and one of the two texts, by whether a
        // mail application took the new message.
        card(
            u"mailOpened"_s, u"この図面での作業を終えますか？"_s,
            u"メールの作成画面を開きました。作業を終えると、\n配置や見積の選択を消去してトップに戻ります。\n保存した提案書はそのまま残ります。"_s),
        card(
            u"mailNotOpened"_s, u"この図面での作業を終えますか？"_s,
            u"メールのアプリを開けませんでした。\n保存した提案書は、端末のメールで送れます。\n作業を終えると、配置や見積の選択を消去します。"_s),
        // The same two where no mail application could take the PDF: two lines,
        // and tbMailAttachHint as the third.
        card(
            u"mailOpenedNoPdf"_s, u"この図面での作業を終えますか？"_s,
            u"メールの作成画面と、PDFのフォルダを開きました。\n作業を終えると、配置や見積の選択を消去します。"_s),
        card(
            u"mailNotOpenedNoPdf"_s, u"この図面での作業を終えますか？"_s,
            u"メールのアプリを開けませんでした。\n作業を終えると、配置や見積の選択を消去します。"_s),
        card(u"libraryDeleteWindow"_s, u"この提案書を削除しますか？"_s,
             u"削除した提案書は、この画面を閉じるまで\n「元に戻す」で戻せます。"_s),
        {u"reviseWindow"_s, u"改訂版を作成しますか？"_s,
         u"署名済みの提案書です。改訂版を作成して変更しますか？\n署名した版は、そのまま残ります。"_s,
         kTitle, QSizeF(570, 64), theme::kHeading, kBodySize},
        {u"signatureWindow"_s, u"お客様のご署名"_s,
         u"お見積り金額をご確認のうえ、下の枠にご署名ください。"_s, kTitle, QSizeF(728, 34),
         theme::kHeading, kBodySize},
        card(
            u"updateAlertWindow"_s, u"新しいバージョンがあります"_s,
            u"このアプリの新しいバージョンが公開されています。\nダウンロードページを開きますか？"_s),
        card(
            u"photoErrorWindow"_s, u"画像を読み込めませんでした"_s,
            u"ファイルが壊れているか、対応していない形式です\n（JPEG・PNG・GIF に対応しています）。\n撮り直すか、別の画像を選んでください。"_s),
        // leftOutWindow: one of the two texts, by whether an estimate is made.
        // Air-conditioners are never on the quotation, so without an estimate
        // only fans are named.
        {u"leftOutEstimated"_s, u"試算に入らない機器があります"_s,
         u"試算に入るのはファン6種類と空調機4種類まで、\n見積書に入るのはファン6種類までです。"_s,
         QSizeF(610, 52), QSizeF(610, 82), theme::kHeading, kBodySize},
        {u"leftOutQuoted"_s, u"見積書に入らないファンがあります"_s,
         u"見積書に入るのは、ファン6種類までです。\n次のファンは、見積書に含まれません。"_s,
         QSizeF(610, 52), QSizeF(610, 82), theme::kHeading, kBodySize},
        {u"resumeWindow"_s, u"前回の作業の続きがあります"_s,
         u"途中まで作成した提案書を、続きから始めますか？"_s, kTitle, QSizeF(510, 36),
         theme::kHeading, kBodySize},
        card(
            u"resumeErrorWindow"_s, u"前回の作業を復元できませんでした"_s,
            u"作成途中のデータを読み込めなかったため、\n新しく始めます。読み込めなかったデータは\n消さずに別の名前で残してあります。"_s),
        // keepErrorWindow: one of the three texts, by the cause of the failed write.
        card(
            u"keepErrorNoSpace"_s, u"作業内容を保存できません"_s,
            u"端末の空き容量が足りません。\n不要なファイルを削除してから OK を押すと、\nもう一度保存します。保存できないまま終了すると、\n作成中の提案書は次回に続けられません。"_s),
        card(
            u"keepErrorNoPermission"_s, u"作業内容を保存できません"_s,
            u"データの保存先に書き込む許可がありません。\n端末の設定を確かめてから OK を押すと、\nもう一度保存します。保存できないまま終了すると、\n作成中の提案書は次回に続けられません。"_s),
        card(
            u"keepErrorOther"_s, u"作業内容を保存できません"_s,
            u"保存中にエラーが起きました。\n端末の状態を確かめてから OK を押すと、\nもう一度保存します。保存できないまま終了すると、\n作成中の提案書は次回に続けられません。"_s),
        // quitWindow: its title, and one of the three texts, by what becomes of the
        // work, or by there being none yet.
        card(u"quitNoWork"_s, u"終了しますか？"_s, u"アプリを終了します。"_s),
        card(
            u"quitLost"_s, u"終了しますか？"_s,
            u"作成中の提案書（図面・壁の線・機器の配置・\n見積の選択）は保存されずに消えます。\n保存した提案書はそのまま残ります。"_s),
        card(
            u"quitKept"_s, u"終了しますか？"_s,
            u"作成中の提案書はこのまま残り、\n次回の起動時に続きから作業できます。\n保存した提案書もそのまま残ります。"_s),
        // Shown by a later launch, in a window of its own, where the running
        // one did not come to the front.
        card(
            u"alreadyRunningWindow"_s, u"アプリはすでに起動しています"_s,
            u"ソルネファン ご提案書作成ツールは、\nすでに起動しています。\n起動中の画面に切り替えてお使いください。"_s),
        // printErrorWindow: one of the two texts, by whether there was a printer at all.
        card(
            u"printNoPrinter"_s, u"プリンターが見つかりません"_s,
            u"この端末から使えるプリンターがありません。\nプリンターをつないで設定してから、\nもう一度「印刷」を押してください。"_s),
        card(
            u"printFailed"_s, u"印刷できませんでした"_s,
            u"プリンターに印刷データを送れませんでした。\nプリンターの電源と接続を確かめてから、\nもう一度印刷してください。"_s),
        {u"printWindow"_s, u"提案書を印刷します"_s, u"全ページを A4 横で印刷します。"_s, kTitle,
         QSizeF(510, 36), theme::kHeading, kBodySize},
        notice(u"saveAlertWindow"_s, u"提案書を保存しています"_s, u"しばらくお待ちください。"_s),
        // The saved notice is one line written for each export (saveFinishText).
        {u"saveErrorWindow"_s, u"提案書を保存できませんでした"_s,
         saveFailureText({ExportFault::Other, {}}), kTitle, kSaveErrorBody, theme::kHeading,
         theme::kBody},
    };
    return texts;
}

const WindowText &windowText(const QString &name)
{
    static const WindowText none{};
    for (const WindowText &t : windowTexts())
        if (t.name == name)
            return t;
    return none;
}

WindowText windowText(const QString &name, const QStringList &imageFolders)
{
    WindowText text = windowText(name);
    text.body.replace(imageFoldersPhrase({u"Download"_s}), imageFoldersPhrase(imageFolders));
    return text;
}

namespace {

// 「Download」 and 「Downloads」, as the phrases name them.
QStringList quotedFolders(const QStringList &imageFolders)
{
    QStringList quoted;
    for (const QString &folder : imageFolders)
        quoted.append(u"「"_s + folder + u"」"_s);
    return quoted;
}

} // namespace

QString imageFoldersPhrase(const QStringList &imageFolders)
{
    return quotedFolders(imageFolders).join(u"と"_s) + u"フォルダ"_s;
}

QString imageFoldersLines(const QStringList &imageFolders, const QString &particle)
{
    // Decided without laying the text out: the stage's screens are built
    // before the fonts are loaded (see BuiltStage).
    return quotedFolders(imageFolders).join(u"と\n"_s) + u"フォルダ"_s + particle;
}

QString savedImageItemLabel(const QString &fileName, const QString &folder, bool sharedName)
{
    return sharedName ? fileName + u"（"_s + folder + u"）"_s : fileName;
}

QString messageText(const QString &clipName)
{
    return windowText(clipName).body;
}

QString messageTitle(const QString &clipName)
{
    return windowText(clipName).title;
}

const QStringList &keepErrorMessages()
{
    static const QStringList names = {u"keepErrorNoSpace"_s, u"keepErrorNoPermission"_s,
                                      u"keepErrorOther"_s};
    return names;
}

QString keepErrorMessage(ExportFault fault)
{
    switch (fault) {
    case ExportFault::NoSpace:
        return u"keepErrorNoSpace"_s;
    case ExportFault::NoPermission:
        return u"keepErrorNoPermission"_s;
    case ExportFault::NameTooLong:
    case ExportFault::Other:
        break;
    }
    return u"keepErrorOther"_s;
}

QString resumeClientText(const QString &clientName)
{
    return u"お客様名：%1"_s.arg(clientName.isEmpty() ? u"（未入力）"_s : clientName);
}

QString resumeTimeText(const QDateTime &changed)
{
    return u"最終更新：%1"_s.arg(changed.toString(u"yyyy年M月d日 H:mm"_s));
}

namespace {

using art::ButtonKind;

// A window text's title at the given point and its body below it. The body keeps
// its own line breaks.
void paintWindowText(QPainter *p, const WindowText &text, const QPointF &at,
                     const QColor &bodyColor)
{
    if (!text.title.isEmpty()) {
        p->setPen(theme::ink);
        p->setFont(theme::font(text.titleSize, true));
        p->drawText(QRectF(at, text.titleBox), Qt::AlignLeft | Qt::AlignVCenter, text.title);
    }
    if (!text.body.isEmpty()) {
        p->setPen(bodyColor);
        p->setFont(theme::font(text.bodySize));
        p->drawText(QRectF(at + QPointF(0, 64), text.bodyBox), Qt::AlignLeft | Qt::AlignTop,
                    text.body);
    }
}

// One of a card's alternative title-and-body texts, hidden until the controller
// picks it; the clip ends where its text does.
void hiddenMessage(StageBuilder &b, Clip *card, const QString &name, const WindowText &text,
                   const QColor &bodyColor)
{
    const qreal width = std::max(text.titleBox.width(), text.bodyBox.width());
    Clip *message = b.child(card, name, QRectF(112, 40, width, windowTextHeight(text)),
                            [text, bodyColor](QPainter *p, const Clip &) {
                                paintWindowText(p, text, QPointF(0, 0), bodyColor);
                            });
    message->setProperty(front::kRole, QString::fromLatin1(front::kText));
    message->setProperty(front::kName, text.title);
    message->setProperty(front::kDescription, text.body);
    message->setVisible(false);
}

// Title and body text of a window card, with a pictogram at the left.
Clip::Painter windowCard(const WindowText &text, art::Icon icon)
{
    auto base = art::roundedCard(theme::surface, 24, true);
    return [=](QPainter *p, const Clip &c) {
        base(p, c);
        if (icon)
            icon(p, QRectF(40, 40, 52, 52));
        paintWindowText(p, text, QPointF(112, 40), theme::inkMuted);
    };
}

// Paints the card with windowCard and notes where its own text ends, for fitWindow.
void setWindowCard(Clip *card, const WindowText &text, art::Icon icon)
{
    card->setPainter(windowCard(text, std::move(icon)));
    card->setData(kTextBottomKey, 40 + windowTextHeight(text));
    // The painted title and body are the window's name and description.
    if (QGraphicsItem *win = card->parentItem(); win && win->toGraphicsObject()) {
        win->toGraphicsObject()->setProperty(front::kName, text.title);
        win->toGraphicsObject()->setProperty(front::kDescription, text.body);
    }
}

// A window with a card, its text and two buttons: the quiet one on the left.
void twoButtonWindow(StageBuilder &b, const QString &name, int zValue, art::Icon icon,
                     const QString &quietName, const QString &quietCaption, const QString &mainName,
                     const QString &mainCaption, ButtonKind mainKind)
{
    Clip *card = nullptr;
    b.window(name, QSizeF(660, 340), zValue, &card);
    setWindowCard(card, windowText(name), std::move(icon));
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

// One card for every check; each message clip carries its own title, so the
// window says what the refusal is about.
void buildErrorWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"errorMsgWindow"_s, QSizeF(660, 340), z::Windows, &card);
    setWindowCard(card, {}, alertIcon(theme::amber));
    const QStringList names = {u"message2"_s,  u"message51"_s, u"message52"_s, u"message61"_s,
                               u"message62"_s, u"message63"_s, u"message11"_s, u"message12"_s,
                               u"message13"_s, u"message14"_s};
    for (const QString &name : names)
        hiddenMessage(b, card, name, windowText(name, b.imageFolders()), theme::ink);
    b.button(card, u"BtnErrorOK"_s, QRectF(392, 246, 230, 64), ButtonKind::Primary, u"OK"_s);
}

// Offers the proposal kept from the last run, over the cover.
void buildResumeWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"resumeWindow"_s, QSizeF(660, 360), z::Windows, &card);
    setWindowCard(card, windowText(u"resumeWindow"_s), questionIcon(theme::sky));
    const TextStyle line{theme::kBody, true, theme::ink};
    b.text(card, u"tbResumeClient"_s, QRectF(112, 150, 510, 34), resumeClientText({}), line);
    b.text(card, u"tbResumeTime"_s, QRectF(112, 188, 510, 30), {},
           TextStyle{theme::kBody - 2, false, theme::inkMuted});
    b.button(card, u"resumeCancelBtn"_s, QRectF(112, 266, 240, 64), ButtonKind::Secondary,
             u"新しく始める"_s);
    b.button(card, u"resumeOkBtn"_s, QRectF(372, 266, 250, 64), ButtonKind::Primary,
             u"前回の続きから"_s);
}

// Says that the kept proposal could not be read back.
void buildResumeErrorWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"resumeErrorWindow"_s, QSizeF(660, 340), z::Windows, &card);
    setWindowCard(card, windowText(u"resumeErrorWindow"_s), alertIcon(theme::amber));
    b.button(card, u"BtnResumeErrorOK"_s, QRectF(392, 246, 230, 64), ButtonKind::Primary, u"OK"_s);
}

void cardMessage(StageBuilder &b, Clip *card, const QString &name)
{
    hiddenMessage(b, card, name, windowText(name), theme::inkMuted);
}

// Says that the work in progress could not be kept, why, and what to do; the
// controller shows the text of the cause.
void buildKeepErrorWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"keepErrorWindow"_s, QSizeF(660, 340), z::Windows, &card);
    card->setPainter(windowCard({}, alertIcon(theme::amber)));
    for (const QString &name : keepErrorMessages())
        cardMessage(b, card, name);
    b.button(card, u"BtnKeepErrorOK"_s, QRectF(392, 246, 230, 64), ButtonKind::Primary, u"OK"_s);
}

// The placed kinds that the estimate form has no row for; tbLeftOutKinds lists them.
void buildLeftOutWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"leftOutWindow"_s, QSizeF(760, 420), z::Windows, &card);
    setWindowCard(card, {}, alertIcon(theme::amber));
    for (const QString &name : {u"leftOutEstimated"_s, u"leftOutQuoted"_s})
        cardMessage(b, card, name);
    TextStyle list;
    list.pixelSize = theme::kBody;
    list.bold = true;
    list.alignment = Qt::AlignLeft | Qt::AlignTop;
    b.text(card, u"tbLeftOutKinds"_s, QRectF(112, 186, 610, 120), {}, list);
    b.button(card, u"BtnLeftOutOK"_s, QRectF(472, 326, 250, 64), ButtonKind::Primary, u"OK"_s);
}

// The prompt after the mail hand-off; the controller shows the text that says
// whether the mail application opened.
void buildMailPrompt(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"page15deleteZumenFile"_s, QSizeF(660, 340), z::Windows, &card);
    setWindowCard(card, {}, questionIcon(theme::sky));
    for (const QString &name :
         {u"mailOpened"_s, u"mailNotOpened"_s, u"mailOpenedNoPdf"_s, u"mailNotOpenedNoPdf"_s})
        cardMessage(b, card, name);
    b.button(card, u"BtnDeleteZumenCancel"_s, QRectF(112, 246, 240, 64), ButtonKind::Secondary,
             u"作業を続ける"_s);
    b.button(card, u"deleteZumenFileBtn"_s, QRectF(372, 246, 250, 64), ButtonKind::Primary,
             u"終えてトップへ"_s);
}

// Asks before the application ends; the controller shows the one of the
// texts that says what becomes of the work in progress, if there is any.
void buildQuitWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"quitWindow"_s, QSizeF(660, 340), z::QuitWindow, &card);
    setWindowCard(card, {}, questionIcon(theme::sky));
    for (const QString &name : {u"quitNoWork"_s, u"quitLost"_s, u"quitKept"_s})
        cardMessage(b, card, name);
    b.button(card, u"BtnQuitCancel"_s, QRectF(112, 246, 240, 64), ButtonKind::Secondary,
             u"キャンセル"_s);
    b.button(card, u"BtnQuitOK"_s, QRectF(372, 246, 250, 64), ButtonKind::Danger, u"終了する"_s);
}

// The saving notice, with the count of files written below its text.
void buildSavingNotice(StageBuilder &b, art::Icon icon)
{
    Clip *card = nullptr;
    Clip *win = b.window(u"saveAlertWindow"_s, QSizeF(600, 230), z::SaveNotices, &card);
    win->setProperty(front::kRole, QString::fromLatin1(front::kNotice));
    setWindowCard(card, windowText(u"saveAlertWindow"_s), std::move(icon));
    b.text(card, u"tbSaveProgress"_s, QRectF(112, 148, kNoticeBody.width(), 40), {},
           {theme::kBody, true, theme::navy, Qt::AlignLeft | Qt::AlignVCenter})
        ->setShrinkToFit(theme::kSmall);
    win->setVisible(false);
}

// The saved notice: one short line of what was saved for whom, shown for a second.
void buildSavedNotice(StageBuilder &b, art::Icon icon)
{
    Clip *card = nullptr;
    Clip *win = b.window(u"saveFinishWindow"_s, QSizeF(680, 132), z::SaveNotices, &card);
    win->setProperty(front::kRole, QString::fromLatin1(front::kNotice));
    setWindowCard(card, {}, std::move(icon));
    b.text(card, u"tbSaveFinish"_s, QRectF(112, 20, 528, 92), saveFinishText({}),
           {theme::kHeading, true, theme::ink, Qt::AlignLeft | Qt::AlignVCenter})
        ->setShrinkToFit(theme::kSmall + 2);
    win->setVisible(false);
}

// A change of a signed proposal asks first: the change goes into a new revision.
void buildReviseWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"reviseWindow"_s, QSizeF(720, 340), z::Windows, &card);
    setWindowCard(card, windowText(u"reviseWindow"_s), questionIcon(theme::sky));
    b.button(card, u"BtnReviseCancel"_s, QRectF(112, 246, 240, 64), ButtonKind::Secondary,
             u"キャンセル"_s);
    b.button(card, u"BtnReviseOK"_s, QRectF(372, 246, 310, 64), ButtonKind::Primary,
             u"改訂版を作成"_s);
}

// The customer signs the quotation: its total, number and revision, the pad,
// the signer's name and the date.
void buildSignatureWindow(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"signatureWindow"_s, QSizeF(880, 636), z::Windows, &card);
    setWindowCard(card, windowText(u"signatureWindow"_s), questionIcon(theme::sky));
    const TextStyle strong{theme::kBody, true, theme::ink};
    b.text(card, u"tbSignatureTotal"_s, QRectF(112, 140, 400, 34), signatureTotalText(u"0"_s),
           strong);
    b.text(card, u"tbSignatureNumber"_s, QRectF(520, 140, 320, 34), {},
           {theme::kBody, false, theme::ink, Qt::AlignRight | Qt::AlignVCenter});
    b.text(card, u"tbSignatureStatement"_s, QRectF(112, 178, 728, 32),
           u"上記のお見積り内容を確認しました。"_s, {theme::kBody, false, theme::ink});
    auto *pad = new InkPad(u"signaturePad"_s, layout::kSignaturePad.size(), card);
    pad->setPos(layout::kSignaturePad.topLeft());
    pad->setProperty(front::kRole, QString::fromLatin1(front::kGraphic));
    pad->setProperty(front::kName, u"署名欄"_s);
    b.text(card, {}, QRectF(112, 472, 116, 56), u"ご署名者"_s, {theme::kBody, true, theme::ink});
    b.input(card, u"signatureNameTB"_s, QRectF(232, 472, 380, 56), u"お名前"_s);
    b.text(card, u"tbSignatureDate"_s, QRectF(620, 472, 220, 56), {},
           {theme::kBody, false, theme::ink, Qt::AlignRight | Qt::AlignVCenter});
    b.button(card, u"BtnSignatureCancel"_s, QRectF(112, 548, 200, 64), ButtonKind::Secondary,
             u"キャンセル"_s);
    b.button(card, u"BtnSignatureClear"_s, QRectF(332, 548, 200, 64), ButtonKind::Secondary,
             u"書き直す"_s);
    b.button(card, u"BtnSignatureOK"_s, QRectF(552, 548, 288, 64), ButtonKind::Primary,
             u"署名する"_s);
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

void iconPrinter(QPainter *p, const QRectF &r)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(theme::sky, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p->setBrush(Qt::NoBrush);
    const qreal w = r.width(), h = r.height();
    // The paper in, the body, the paper out.
    p->drawRect(QRectF(r.left() + w * 0.25, r.top() + 2, w * 0.5, h * 0.3));
    p->drawRoundedRect(QRectF(r.left() + 2, r.top() + h * 0.32, w - 4, h * 0.4), 6, 6);
    p->setBrush(theme::surface);
    p->drawRect(QRectF(r.left() + w * 0.25, r.top() + h * 0.58, w * 0.5, h * 0.4 - 2));
    p->restore();
}

// A chosen one of two: a ring inside the button, drawn over it.
Clip::Painter selectedRing()
{
    return [](QPainter *p, const Clip &c) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(theme::navy, 4));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(c.boundingRect().adjusted(2, 2, -2, -2), 12, 12);
        // A tick at the left says it without colour.
        const QRectF dot(14, c.boundingRect().center().y() - 12, 24, 24);
        p->setPen(Qt::NoPen);
        p->setBrush(theme::navy);
        p->drawEllipse(dot);
        p->setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p->setBrush(Qt::NoBrush);
        p->drawPolyline(
            QPolygonF({dot.topLeft() + QPointF(6, 12.5), dot.topLeft() + QPointF(10.5, 17),
                       dot.topLeft() + QPointF(18, 8)}));
        p->restore();
    };
}

} // namespace

QString printerItemLabel(const QString &description, bool isDefault)
{
    return isDefault ? description + u"（通常使うプリンター）"_s : description;
}

QString printCopiesText(int copies)
{
    return u"%1 部"_s.arg(copies);
}

QString printProgressText(int drawn, int pages)
{
    return u"印刷データを作っています（%1 / %2 ページ）"_s.arg(drawn).arg(pages);
}

QString printSentText()
{
    return u"プリンターに送りました"_s;
}

// The choices of a print job: printer, copies, colour; and what went wrong.
void buildPrintWindows(StageBuilder &b)
{
    Clip *card = nullptr;
    b.window(u"printWindow"_s, QSizeF(760, 520), z::Windows, &card);
    setWindowCard(card, windowText(u"printWindow"_s), iconPrinter);
    const TextStyle caption{theme::kBody, true, theme::ink, Qt::AlignLeft | Qt::AlignVCenter};
    b.text(card, {}, QRectF(112, 150, 140, 56), u"プリンター"_s, caption);
    b.dropDown(card, u"printerList"_s, QRectF(260, 150, 460, 56));
    b.text(card, {}, QRectF(112, 222, 140, 56), u"部数"_s, caption);
    b.button(card, u"printCopiesMinusBtn"_s, QRectF(260, 222, 72, 56), ButtonKind::Secondary,
             u"－"_s);
    b.text(card, u"printCopiesTB"_s, QRectF(340, 222, 112, 56), printCopiesText(1),
           {theme::kHeading, true, theme::ink, Qt::AlignCenter});
    b.button(card, u"printCopiesPlusBtn"_s, QRectF(460, 222, 72, 56), ButtonKind::Secondary,
             u"＋"_s);
    b.text(card, {}, QRectF(112, 294, 140, 56), u"色"_s, caption);
    const std::pair<QString, QString> modes[] = {{u"printColorBtn"_s, u"カラー"_s},
                                                 {u"printGrayBtn"_s, u"白黒"_s}};
    qreal x = 260;
    for (const auto &[name, text] : modes) {
        Clip *mode = b.button(card, name, QRectF(x, 294, 170, 56), ButtonKind::Secondary, text);
        Clip *ring = b.child(mode, u"selected"_s, QRectF(0, 0, 170, 56), selectedRing());
        ring->setVisible(false);
        // Read out as chosen while its ring shows.
        mode->setProperty(front::kChecked, u"selected"_s);
        x += 186;
    }
    b.text(card, u"tbPrintStatus"_s, QRectF(112, 362, 610, 36), {},
           {theme::kBody, true, theme::navy, Qt::AlignLeft | Qt::AlignVCenter})
        ->setShrinkToFit(theme::kSmall);
    b.button(card, u"BtnPrintCancel"_s, QRectF(212, 424, 240, 64), ButtonKind::Secondary,
             u"キャンセル"_s);
    b.button(card, u"BtnPrintOK"_s, QRectF(472, 424, 250, 64), ButtonKind::Primary, u"印刷"_s);

    Clip *error = nullptr;
    b.window(u"printErrorWindow"_s, QSizeF(660, 380), z::Windows, &error);
    error->setPainter(windowCard({}, alertIcon(theme::amber)));
    for (const QString &name : {u"printNoPrinter"_s, u"printFailed"_s})
        cardMessage(b, error, name);
    b.text(error, u"tbPrintErrorCause"_s, QRectF(112, 214, 510, 48), {},
           {theme::kSmall, false, theme::inkMuted, Qt::AlignLeft | Qt::AlignTop})
        ->setShrinkToFit(theme::kSmall);
    b.button(error, u"BtnPrintErrorOK"_s, QRectF(392, 286, 230, 64), ButtonKind::Primary, u"OK"_s);
}

void fitWindow(QGraphicsObject *window)
{
    const auto clipOf = [](QGraphicsItem *item) {
        QGraphicsObject *object = item->toGraphicsObject();
        return object ? qobject_cast<Clip *>(object) : nullptr;
    };
    Clip *card = nullptr;
    for (QGraphicsItem *item : window ? window->childItems() : QList<QGraphicsItem *>{})
        if (Clip *clip = clipOf(item);
            clip && clip->objectName() == window->objectName() + u"Card"_s)
            card = clip;
    if (!card || !card->data(kTextBottomKey).isValid())
        return;
    qreal textBottom = card->data(kTextBottomKey).toReal();
    QList<Clip *> buttons;
    for (QGraphicsItem *item : card->childItems()) {
        if (!item->isVisible())
            continue;
        if (Clip *clip = clipOf(item)) {
            if (clip->buttonMode())
                buttons.append(clip);
            else
                textBottom = std::max(textBottom, clip->y() + clip->size().height());
        } else if (auto *label = qobject_cast<TextLabel *>(item->toGraphicsObject())) {
            // A list set from the top ends with its last line.
            if (label->text().isEmpty())
                continue;
            qreal height = label->box().height();
            if (label->alignment() & Qt::AlignTop)
                height = std::min(height, QFontMetricsF(label->fittedFont())
                                              .boundingRect(QRectF(QPointF(0, 0), label->box()),
                                                            label->textFlags(), label->text())
                                              .height());
            textBottom = std::max(textBottom, label->y() + height);
        }
    }
    if (buttons.isEmpty())
        return;
    const qreal buttonsTop = textBottom + kTextToButtons;
    qreal bottom = buttonsTop;
    for (Clip *button : std::as_const(buttons)) {
        button->setY(buttonsTop);
        bottom = std::max(bottom, buttonsTop + button->size().height());
    }
    const QSizeF size(card->size().width(), bottom + kCardFoot);
    card->setSize(size);
    card->setY((kStageHeight - size.height()) / 2);
}

QString leftOutEntry(bool fan, const QString &name, int count, bool estimated)
{
    const QString entry =
        (fan ? u"・ファン　%1　%2台"_s : u"・空調機　%1　%2台"_s).arg(name).arg(count);
    if (!estimated)
        return entry;
    return entry + (fan ? u"（試算と見積書に入りません）"_s : u"（試算に入りません）"_s);
}

void buildAlreadyRunningCard(StageBuilder &b)
{
    Clip *card =
        b.topLevel(u"alreadyRunningWindow"_s, QPointF(0, 0), QSizeF(660, 340), 0,
                   windowCard(windowText(u"alreadyRunningWindow"_s), alertIcon(theme::amber)));
    b.button(card, u"BtnAlreadyRunningOK"_s, QRectF(392, 246, 230, 64), ButtonKind::Primary,
             u"OK"_s);
}

void buildWindows(StageBuilder &b)
{
    twoButtonWindow(b, u"page02AlertWindow"_s, z::Windows, questionIcon(theme::sky),
                    u"BtnPage02Return"_s, u"入力に戻る"_s, u"BtnPage02OK"_s, u"このまま進む"_s,
                    ButtonKind::Primary);
    twoButtonWindow(b, u"returnTopAlertWindow"_s, z::Windows, alertIcon(theme::amber),
                    u"BtnReturnTopCancelAlert"_s, u"キャンセル"_s, u"BtnReturnTopAlert"_s,
                    u"トップに戻る"_s, ButtonKind::Danger);
    twoButtonWindow(b, u"libraryDeleteWindow"_s, z::Windows, alertIcon(theme::amber),
                    u"BtnLibraryDeleteCancel"_s, u"キャンセル"_s, u"BtnLibraryDeleteOK"_s,
                    u"削除する"_s, ButtonKind::Danger);
    buildMailPrompt(b);
    buildErrorWindow(b);
    buildResumeWindow(b);
    buildResumeErrorWindow(b);
    buildKeepErrorWindow(b);
    buildLeftOutWindow(b);
    buildQuitWindow(b);
    twoButtonWindow(b, u"updateAlertWindow"_s, z::UpdateWindow, questionIcon(theme::mint),
                    u"BtnUpdateCancel"_s, u"あとで"_s, u"BtnUpdateOk"_s, u"ページを開く"_s,
                    ButtonKind::Primary);
    buildPrintWindows(b);
    buildReviseWindow(b);
    buildSignatureWindow(b);
    buildSavingNotice(b, iconSaving);
    buildSavedNotice(b, iconDone);
}

} // namespace zyv::design
