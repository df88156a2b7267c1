// The screen design: every panel, window and free element of the stage, laid
// out with its named controls and its texts. Handlers never draw.
#pragma once

#include "design/StageBuilder.h"
#include "model/ExportNames.h"
#include "model/PlanLegend.h"
#include "model/QuotationPrint.h"
#include "platform/Ink.h"

#include <QDateTime>
#include <QFont>

namespace zyv {
class StageView;
}

namespace zyv::design {

// Builds the whole stage in stacking order.
void buildStage(StageBuilder &b);
// The same in two parts, one after the other: the screens' panels, which need
// no window text laid out, then the windows and the free elements.
void buildScreenPanels(StageBuilder &b);
void buildWindowsAndFreeElements(StageBuilder &b);

void buildOpeningScreens(StageBuilder &b); // cover, top menu, registration, ceiling, drawing choice
void buildPlanScreens(StageBuilder &b);    // floor-plan wizard, tracing, placement, plan layers
void buildResultScreens(
    StageBuilder &b); // tab bar, estimate form, seasonal panels, graphs, quotation
void buildOutputScreens(StageBuilder &b); // saved-image list and the export-only panels
void buildWindows(StageBuilder &b);       // message and confirmation windows, save notices
void buildExportPlace(StageBuilder &b);   // where the last export went, on the mail prompt
void buildLibraryScreen(StageBuilder &b); // the kept proposals
void buildFreeElements(StageBuilder &b);  // top button, footer, note
// The card a later launch shows on a scene of its own (660 x 340 from the
// origin) where the running one did not answer.
void buildAlreadyRunningCard(StageBuilder &b);

// The window's letterbox: its colour and, in a portrait window, the hint to turn the device.
void dressStageView(StageView &view);

// An exported page: the stage's content, scaled with its aspect kept, above the
// conditions lines and the notice, a compact band along the bottom; both keep the
// margin clear at every edge, so that a printer cuts nothing.
inline constexpr int kConditionsPixelSize = 12;
inline constexpr qreal kCompactConditionsPitch = 14;
inline constexpr qreal kCompactConditionsMargin = 24;
inline constexpr qreal kPageMargin = 24;
inline constexpr qreal kConditionsGap = 8;
QRectF compactConditionsBand(const QSizeF &page, int lines);
// Where the stage (1280 x 752) is drawn on a page with that many condition lines.
QRectF exportContentRect(const QSizeF &page, int lines);
QTransform exportContentTransform(const QSizeF &page, int lines);
void paintCompactConditions(QPainter *painter, const QRectF &band, const QStringList &lines);

// The customer's signature. The strokes are drawn as vectors into target,
// scaled from the pad's units (pad) with the aspect kept, in opaque ink.
void paintInk(QPainter *p, const QList<InkStroke> &strokes, const QRectF &pad,
              const QRectF &target);
// The pad reads the strokes as it paints: they grow with every point.
Clip::Painter signaturePadPainter(std::function<QList<InkStroke>()> strokes, const QRectF &pad);
// Under the quotation's total: the signer, the date and the strokes.
Clip::Painter signatureBlockPainter(const QList<InkStroke> &strokes, const QRectF &pad,
                                    const QString &signer, const QDateTime &signedAt);
QString signatureTotalText(const QString &total);
QString signatureDateText(const QDate &date);

// A row of the library screen: what it shows of one kept proposal.
struct LibraryRowText
{
    QString id, customer, number;
    int revision = 1;
    bool exported = false;
    bool signedOff = false;
    bool damaged = false;
    QDateTime changed;
    // Without a photo, the plan is sketched from the room, walls and icons.
    bool hasPhoto = false;
    QRectF room;
    QList<QPointF> walls, icons;
};
Clip::Painter libraryRow(const LibraryRowText &row, bool selected);
// The top menu's pictogram of the library.
void iconLibrary(QPainter *p, const QRectF &box);
// "第2版"; "No. 20261225-003　第2版".
QString revisionText(int revision);
QString proposalNumberText(const QString &number, int revision);
// 作成中, 出力済 once exported, 署名済 once the customer signed.
QString libraryStatusText(bool exported, bool signedOff = false);
// What the list says when it shows nothing, with the search typed.
QString libraryEmptyText(const QString &search);
QString librarySelectionText(const LibraryRowText &row);
QString libraryDeletedText(const LibraryRowText &row);

// The saved notice: "<name>様の提案書を保存しました", or without a name.
QString saveFinishText(const QString &clientName);
// The failure window's text: the reported cause and what to do about it.
QString saveFailureText(const ExportFailure &failure);
// The quotation's tax status, its number and dates: before the first export, what
// they will be; after it, as the export wrote them.
inline const QString kBeforeTaxText =
    QStringLiteral("金額はすべて税抜です。消費税は別途申し受けます。");
QString quotationNumberPending();
QString quotationValidityPending();
QString quotationNumberLine(const QString &number, const QString &issued);
QString quotationValidityLine(const QString &until);
// The printed fittings list of the quotation: the rows with a count, named.
Clip::Painter fittingsPrintPainter(const QList<PrintedFitting> &lines, const QString &subtotal);

// The plan page's legend card, in the right-hand column below where new icons stand.
inline const QRectF kPlanLegendArea{944, 196, 318, 500};
Clip::Painter planLegendPainter(const QList<PlanLegendEntry> &entries);

// The notice under the estimate, quotation and plan: the electricity price the
// figures are computed with, and that they are estimates; without an estimate
// (a high ceiling), only that the plan is a guide.
QString keisaiText(unsigned tanka, bool estimated = true);

// Sizes a message window's card to the text it shows: its buttons a fixed gap
// below the lowest text shown, the card centred on the stage. Windows built
// without windowCard's text (notices, the save error) are left as they are.
void fitWindow(QGraphicsObject *window);

// One line of leftOutWindow's list: a kind left out, its icons and, where an
// estimate is made, what it is left out of (fans: 試算 and 見積書; air-conditioners,
// never quoted: 試算).
QString leftOutEntry(bool fan, const QString &name, int count, bool estimated);

// Laid-out wording of the check messages, by clip name.
QString messageText(const QString &clipName);
QString messageTitle(const QString &clipName);

// The folders whose images can be opened, as a phrase: 「Download」フォルダ, or
// 「Download」と「Downloads」フォルダ.
QString imageFoldersPhrase(const QStringList &imageFolders);
// The phrase and the particle that follows it (の, にある) as lines, broken by
// hand after each と, one folder a line: the renderer never has to break a
// folder's name or leave the particle alone at the start of a line.
QString imageFoldersLines(const QStringList &imageFolders, const QString &particle);

// A saved image in the list; the folder is added where another folder holds a
// file of the same name.
QString savedImageItemLabel(const QString &fileName, const QString &folder, bool sharedName);

// The wording of a window or of one message clip of errorMsgWindow: a title on
// one line and a body broken by hand between phrases, never by the renderer,
// with the boxes they are drawn in at the window type sizes.
struct WindowText
{
    QString name; // the window, or the message clip
    QString title;
    QString body;
    QSizeF titleBox;
    QSizeF bodyBox;
    int titleSize;
    int bodySize;
};
const QList<WindowText> &windowTexts();
const WindowText &windowText(const QString &name);
// The same, naming the given folders wherever the wording names 「Download」.
WindowText windowText(const QString &name, const QStringList &imageFolders);

// The message clips of keepErrorWindow, one for each cause, and the one
// that tells of a failure of the given kind.
const QStringList &keepErrorMessages();
QString keepErrorMessage(ExportFault fault);

// The lines of the window that offers the kept proposal: its customer and
// when it was last changed.
// Printing: the print window's texts, and the last export's place on the tab bar.
QString printerItemLabel(const QString &description, bool isDefault);
QString printCopiesText(int copies);
QString printProgressText(int drawn, int pages);
QString printSentText();
// The place as one line that fits the tab bar, shortened in the middle where it must.
QString lastExportBarText(const QString &placeText);
void buildPrintWindows(StageBuilder &b);

QString resumeClientText(const QString &clientName);
QString resumeTimeText(const QDateTime &changed);

} // namespace zyv::design
