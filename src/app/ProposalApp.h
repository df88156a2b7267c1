// The one controller: it owns the stage with every panel, layer and control,
// every piece of state, and every handler.
#pragma once

#include "app/KeepController.h"
#include "app/LibraryController.h"
#include "app/ResumeOffer.h"
#include "catalogue/Catalogue.h"
#include "design/Stage.h"
#include "model/IconIndex.h"
#include "model/Proposal.h"
#include "model/ProposalDocument.h"
#include "model/ScaleRules.h"
#include "plan/ModelFollow.h"
#include "plan/PhotoPickerList.h"
#include "plan/WallTrace.h"
#include "platform/Platform.h"
#include "platform/stage/Clip.h"
#include "platform/stage/DropDown.h"
#include "platform/stage/Registry.h"
#include "platform/stage/TextInput.h"
#include "platform/stage/TextLabel.h"
#include "quote/QuoteController.h"

#include <QDateTime>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QObject>
#include <QRegularExpression>
#include <limits>
#include <memory>

namespace zyv {

struct QuotationInput;
struct SeasonalResult;
class WallSprite;
struct DecodedPhoto;
class EquipmentIcon;
class ProposalStore;
class ScrollList;
struct ExportPage;
struct ExportRun;
struct PageDrawing;
struct ExportFailure;
struct ExportSetPoints;

class ProposalApp : public QObject
{
    Q_OBJECT
public:
    explicit ProposalApp(const Platform &platform, QObject *parent = nullptr);
    ~ProposalApp() override;

    QGraphicsScene *scene() { return &m_scene; }
    const Registry &registry() const { return m_registry; }
    const Platform &platform() const { return m_platform; }

    // Runs the start-up sequence once; the stage view calls it on its first display.
    void startUp();
    bool isStarted() const { return m_started; }

    // ---- Reaching the stage by name ("panel/control") ----
    QGraphicsObject *node(const QString &path) const;
    template <class T> T *get(const QString &path) const
    {
        T *object = qobject_cast<T *>(node(path));
        Q_ASSERT_X(object, "ProposalApp::get", qPrintable(path));
        return object;
    }
    Clip *clip(const QString &path) const { return get<Clip>(path); }
    DropDown *dropDown(const QString &path) const { return get<DropDown>(path); }
    TextLabel *label(const QString &path) const { return get<TextLabel>(path); }
    TextInput *input(const QString &path) const { return get<TextInput>(path); }
    // A numbered row's name: "CbPacType" and 1 give "CbPacType01", 10 gives "...010".
    static QString rowName(const QString &prefix, int row);

    // Screens are shown at x = 0 and parked at x = inVisibleX; y stays as laid out.
    void showPanel(const QString &name);
    void hidePanel(const QString &name);
    bool isPanelShown(const QString &name) const;
    // Every panel that is shown and hidden by position (the three plan layers aside).
    static const QStringList &screenPanels();

    // ---- Input checks ----
    bool checkPage(unsigned code);
    void returnErrorWindow();
    void cbLoadImageCLICK();

    // ---- Opening screens and the full reset ----
    void page00HyousiCLICK();
    void gotoPage02Registration();
    void gotoPage03Ceil();
    void ResistClientName();
    void okPage02Window();
    void returnPage02Window();
    void ceilHighGotoPage04Zumen();
    void ceilLowGotoPage04Zumen();
    void returnFromPage03();
    void returnFromPage04();
    void returnTopAlert();
    void returnTopCancel();
    void returnTop();

    // ---- Estimate form, seasonal estimate, graphs, result tabs, quotation ----
    // Input form (rows shown, type changes, enable rules).
    void addPac02();
    void addPac03();
    void addPac04();
    void addZyv02();
    void addZyv03();
    void ShisanZyvBtnAndCbViewReload();
    void cbPacTypeChange01();
    void cbPacTypeChange02();
    void cbPacTypeChange03();
    void cbPacTypeChange04();
    // Any pick on the form or a set-point: name is the changed drop-down's own name.
    void setsudenCalc(const QString &name);
    void chgCbPacNumEna(const QString &name, const QString &label);
    void chgCbZyvNumEna(const QString &name, const QString &label);
    void pacTypeChangeAll();
    // Seasonal calculations; winter ends with the annual figures and the quotation's fans.
    void culcShisanNatsu();
    void culcShisanFuyu();
    // Result tabs. openResultTabs opens the bar on the layout view (called on leaving
    // the placement screen).
    void openResultTabs();
    void TabChangeHaichizu();
    void TabChangeSetsudenNatsu();
    void TabChangeSetsudenFuyu();
    void TabChangeSetsudenTsunen();
    void TabChangeMitsumori();
    void HaichizuView();
    void ShisanNatsuView();
    void ShisanFuyuView();
    void ShisanTsunenView();
    void MitsumoriView();
    void MitsumoriKakidashiFromShisan();
    // Quotation sheet.
    void cbZyvNameMitsumoriChangeAll() { m_quote.cbZyvNameMitsumoriChangeAll(); }
    void cbCbInverterNameChange01() { m_quote.cbCbInverterNameChange01(); }
    void cbCbInverterNameChange02() { m_quote.cbCbInverterNameChange02(); }
    void CalcNumChange() { m_quote.CalcNumChange(); }
    void MitsumoriCalc() { m_quote.MitsumoriCalc(); }
    void ChgShowTxt() { m_quote.ChgShowTxt(); }

    // ---- Floor plan: photo, scale, room rectangle, wall tracing, wizard ----
    // Photo layer.
    void cameraStart();
    void onComplete(const QUrl &photo);
    void photoHaichiListenerInit();
    void imgLock();
    void startDragImg(QPointF scenePos);
    void stopDragImg();
    void onZoom(double factor);
    // The holder of the shown photo inside containerPhoto, or null.
    Clip *photoHolder() const;
    bool isPhotoUnlocked() const { return m_proposal.photo.unlocked; }
    void returnPhotoErrorWindow();

    // Photo picker, the camera's fallback: the stored images on the stage; a
    // chosen file reaches done as the camera's photo would.
    void photoPickerOpen(Camera::Done done);
    void photoPickerCancel();
    // Chooses the tile at index (from 0, newest first), as a tap on it does.
    void photoPickerChoose(int index);
    bool isPhotoPickerOpen() const;

    // Scale bar and free ruler.
    void LBallpickup(QPointF scenePos);
    void RBallpickup(QPointF scenePos);
    void SliderBallMove();
    void LBallplace();
    void RBallplace();
    void syukusyakuZyvPacChange();

    // Room rectangle.
    void gotoPage06RoomSizeSet();
    void returnFromPage06();
    void makeAreaSq();

    // Wall tracing.
    void addCorner(QPointF scenePos);
    void drawModeTrue();
    void drawModeFalse();
    void lineDelete();
    void lineBack();
    void wallLineBack();
    void wallLineReTry();
    // Room-size mode: the drawn rectangle's four corners as the closed outline.
    void traceAreaSq();

    // Wizard.
    void A3GotoPage05Shukushaku();
    void A4GotoPage05Shukushaku();
    void gotoPage07CameraStartUnknown();
    void gotoPage07CameraStart50();
    void gotoPage07CameraStart100();
    void gotoPage07CameraStart200();
    void gotoPage07CameraStart250();
    void gotoPage07CameraStart300();
    void gotoPage07CameraStartOther();
    void returnFromPage05();
    void returnFromPage07();
    void gotoPage07CameraStart();
    void gotoPage08Camera();
    void gotoPage10PosFit();
    void returnFrom10PosFit();
    void gotoNextPageFrom10PosFit();
    void gotoPage11FreeShukushaku();
    void returnFrom11FreeShukushaku();
    void gotoPage12WallLine();
    void gotoNextPageFrom12WallLine();
    void gotoPage13Haichi();

    // ---- Equipment icons ----
    // Adding, on release of the kind's add button.
    void addAir01();
    void addAir02();
    void addAir03();
    void addAir04();
    void addAir05();
    void addAir06();
    void addAir07();
    void addAir08();
    void addPacIcon01();
    void addPacIcon02();
    void addPacIcon03();
    void addPacIcon04();
    void addPacIcon05();
    // A press on an icon, then its release and tap; scenePos is the finger's.
    void startDraggingAir(Clip *icon, QPointF scenePos);
    void pickup(Clip *icon, QPointF scenePos);
    // A fan's release, before stopDraggingAir: cuts its airflow at the nearest wall it faces.
    void place(Clip *icon);
    void stopDraggingAir(Clip *icon);
    void rotateAir(Clip *icon);
    void deleteWind();
    // Counts the icons into the estimate form, then opens the result tabs, or first
    // leftOutWindow when the form has no row for some placed kinds.
    void gotoPageTab();
    void okLeftOutWindow();
    void ShisanKakidashiFromHaichizu();

    // ---- Export ----
    void onSaveBtnDown();
    void save();
    void saveComplete();
    void returnSaveErrorWindow();
    // From the save button's press until every page is written or the failure is known.
    bool isExporting() const { return m_exporting; }
    // The steps of the export's one pass over the stage, also run by its benchmark:
    // ready the panels for print; for each page (index from 0, of count pages) set its
    // texts and arrangement, then draw it; then put the screen back.
    void beginExportPages();
    void prepareExportPage(const ExportPage &page, int count);
    QImage renderExportPage(const ExportPage &page);
    void endExportPages();

    // ---- Saved images ----
    // Lists the images of every folder of imageFolders(); each entry loads from its own.
    void goToPage14LoadImage();
    void loadSavedImage();

    // ---- Mail hand-off and the update check ----
    // An empty new mail, then the prompt whether the work on this drawing is done.
    void sendMail();
    void deleteZumenOutFile();
    void deleteZumenCancel();

    // ---- Printing ----
    // The print window with the printers there are, or the message that there are none.
    void openPrintWindow();
    void printOK();
    void printCancel();
    void printErrorOK();
    void printCopiesStep(int step);
    void printPickColor(bool color);
    // The one check per run: the reply goes to completeHandler, later, if ever.
    void checkLatestVersion();
    void completeHandler(const QString &body);
    void updateOK();
    void updateCancel();

    // ---- Work in progress, kept between runs ----
    // Whether a proposal is kept on disk for the next start: the one in progress,
    // or the last run's while its window offers it; not while the last write failed.
    bool keepsWorkInProgress() const { return m_keep.keepsWork(m_resume.pending); }
    // The controls whose state the proposal keeps and puts back: the drop-downs
    // of the estimate form, its set-points and the quotation, the typed
    // registration texts and the wizard's texts typed but not yet confirmed.
    static QStringList keptDropDownPaths();
    static QStringList keptTextInputPaths();
    // The proposal in progress as the handlers have left it.
    const Proposal &proposal() const { return m_proposal; }
    // Where it is kept; null without a data folder.
    ProposalStore *proposalStore() const { return m_keep.store.get(); }
    // The window over the cover: continue the kept proposal, or start afresh.
    void resumeWork() { m_resume.resumeWork(); }
    void startAfresh() { m_resume.startAfresh(); }
    void returnResumeErrorWindow() { m_resume.returnResumeErrorWindow(); }
    // keepErrorWindow: a write of the work in progress failed; OK tries again.
    void returnKeepErrorWindow() { m_keep.returnKeepErrorWindow(); }
    // Writes the proposal now if a change waits for its write (the timer does this
    // within a second of the change).
    void keepNow() { m_keep.keepNow(); }

    // ---- The proposal library (page16Library) ----
    void libraryShow() { m_libraryController.libraryShow(); }
    void libraryBack() { m_libraryController.libraryBack(); }
    // Chooses the row at index (from 0, as shown), as a tap on it does.
    void librarySelect(int index) { m_libraryController.librarySelect(index); }
    void libraryOpen() { m_libraryController.libraryOpen(); }
    void libraryRevise() { m_libraryController.libraryRevise(); }
    void libraryDeleteAsk() { m_libraryController.libraryDeleteAsk(); }
    void libraryDeleteOK() { m_libraryController.libraryDeleteOK(); }
    void libraryDeleteCancel() { m_libraryController.libraryDeleteCancel(); }
    void libraryRestore() { m_libraryController.libraryRestore(); }
    // The ids of the rows shown, in order, and the chosen one.
    QStringList libraryRowIds() const { return m_libraryController.libraryRowIds(); }
    QString librarySelected() const { return m_libraryController.librarySelected(); }

    // ---- The customer's signature (signatureWindow) and the revision guard ----
    void signatureOpen();
    void signatureClear();
    void signatureCancel();
    void signatureOK();
    // The customer has signed: the signed proposal is kept at once. Signing is
    // not an undo step; the quotation's undo history is cleared here.
    void signatureConfirmed();
    // reviseWindow: an edit of a signed proposal goes into its next revision, or
    // the signed one goes back on the stage.
    void reviseOK();
    void reviseCancel();
    // ---- Undo and redo (undoBtn, redoBtn, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) ----
    // The steps of the screen in front; an undo never changes the screen.
    void undo();
    void redo();
    // Records what changed since the last step as one step of the screen in
    // front; the stage does so at the start and end of every user action.
    void recordStep();
    // The editing screen whose history is in front ("page13Haichi",
    // "setsudenInput", "ctnMitsumori", ...), or empty on any other screen.
    QString historyScreen() const;
    // Empties one screen's history (signing empties the quotation's).
    void clearHistory(const QString &screen);
    ProposalDocument &document() { return m_document; }
    const ProposalDocument &document() const { return m_document; }

    // ---- Leaving the application ----
    // Ctrl+Q or the window's close: quitWindow asks first, saying what becomes of
    // the work in progress; while an export runs, it asks once the export has ended.
    void quitRequest();
    void quitOK();
    void quitCancel();

signals:
    // An export has ended, written or failed.
    void exportFinished();
    // A print job has ended, handed to the print system or failed.
    void printFinished();
    // The user has agreed to end the application.
    void quitConfirmed();

private:
    // The proposal in progress with its history: the record the handlers update
    // and the stage reflects. Declared before the named fields that refer into it.
    ProposalDocument m_document;
    Proposal &m_proposal = m_document.value();

public:
    // ---- State: navigation and registration ----
    qint32 inVisibleX = 2000;
    // The named state of the proposal is the model's own: each name reads and
    // writes its field of proposal() (a handler or a test may use either).
    bool &imageLoadMode = m_proposal.imageLoadMode;
    bool &CeilHgihMode = m_proposal.ceilingHigh;
    QString &clientName = m_proposal.registration.clientName;
    QString &kashaName = m_proposal.registration.kashaName;
    QString &shitenName = m_proposal.registration.shitenName;
    QString &tantoName = m_proposal.registration.tantoName;
    quint32 copyRightX = 28;
    QString currentVersion;
    QString korrinURL;

    // ---- Shared styling and formatting (text formats in pixels) ----
    int tf = 20;
    int tf2 = 19;
    int inputTf = 30;
    QRegularExpression pattern;

    // ---- Estimate and graphs ----
    quint32 tanka = 27;
    QList<int> &KakidashiPacArray = m_proposal.form.pacCounts;
    QList<int> &KakidashiZyvArray = m_proposal.form.fanCounts;
    QList<int> &KakidashiZyvExistArray = m_proposal.form.fanKinds;
    double TempSetsudenRitsuNatsu = std::numeric_limits<double>::quiet_NaN();
    double TempSetsudenRitsuFuyu = std::numeric_limits<double>::quiet_NaN();
    qint32 beforePowerNatsu = 0;
    qint32 beforePowerFuyu = 0;
    qint32 setsudenPowerNatsu = 0;
    qint32 setsudenPowerFuyu = 0;
    qint32 setsudenFeeNatsu = 0;
    qint32 setsudenFeeFuyu = 0;
    quint32 graphMemoriH = 30;
    double nGraphLineThickness = 4;
    quint32 nGraphLineColor = 0x003366;
    quint32 ShisanGraphX = 745;
    quint32 ShisanPowerGraphY = 186;
    quint32 ShisanFeeGraphY = 460;
    quint32 ShisanTsunenPowerGraphX = 218;
    quint32 ShisanTsunenFeeGraphX = 743;
    quint32 ShisanTsunenGraphFuyuY = 85;
    quint32 ShisanTsunenGraphNatsuY = 361;
    // The catalogue's tables and lists (PacTypeArray, PacDataArray, ZyvNameArray, ...).
    Catalogue catalogue;
    // Line layers of the four graphs; each layer keeps its line as its own drawing.
    Clip *myPowerGraphLineNatsu = nullptr;
    Clip *myFeeGraphLineNatsu = nullptr;
    Clip *myPowerGraphLineFuyu = nullptr;
    Clip *myFeeGraphLineFuyu = nullptr;

private:
    // The stage as the controllers reach it, and the controllers. Declared
    // after the document, inVisibleX and the catalogue they are given, and
    // before the named fields that refer into them.
    Stage m_stage{m_registry, m_proposal.screen, inVisibleX, [this] {
                      proposalChanged();
                      showHistoryButtons();
                  }};
    QuoteController m_quote{m_stage, m_proposal, catalogue, {[this] { refreshPayback(); }}};
    // The work in progress kept in the data folder, and the last run's offered.
    KeepController m_keep{m_stage, m_proposal, m_platform, *this,
                          KeepHooks{.changed = [this] { proposalChanged(); },
                                    .restoring = [this] { return m_restoring; },
                                    .signedEditAsked = [this] { return signedEditAsked(); },
                                    .ended =
                                        [this] {
                                            // The next proposal starts unsigned.
                                            m_proposal.signature = {};
                                            signedProposalShown();
                                        }}};
    ResumeOffer m_resume{
        m_stage, m_keep, m_platform, {[this](const Proposal &kept) { continueKept(kept); }}};
    std::unique_ptr<ProposalStore> &m_store = m_keep.store;
    bool &m_keeping = m_keep.keeping;
    bool &m_keepPending = m_keep.keepPending;
    bool &m_photoDirty = m_keep.photoDirty;
    Proposal &m_offered = m_resume.offered;
    bool &m_offerPending = m_resume.pending;
    LibraryController m_libraryController{
        m_stage, m_keep, m_platform, *this, {[this](const Proposal &kept) {
            openAsResumed(kept);
        }}};

public:
    // ---- Quotation: the quote controller's figures ----
    quint32 &InverterTanka01 = m_quote.InverterTanka01;
    quint32 &InverterTanka02 = m_quote.InverterTanka02;
    quint32 (&ZyvTanka)[7] = m_quote.ZyvTanka; // ZyvTanka01 .. ZyvTanka06 at 1 .. 6
    quint32 (&zyvKei)[7] = m_quote.zyvKei;     // zyvKei01 .. zyvKei06 at 1 .. 6
    quint32 &zyvSyoukei = m_quote.zyvSyoukei;
    quint32 (&buzaiKei)[11] = m_quote.buzaiKei; // buzaiKei01 .. buzaiKei010 at 1 .. 10
    quint32 &buzaiSyoukei = m_quote.buzaiSyoukei;
    quint32 &goukei = m_quote.goukei;

    // ---- Plan photo and scale ----
    QString &myPhotoFileURL = m_proposal.photo.fileUrl;
    quint32 &syukusyakuMode = m_proposal.scale.mode;
    double &syukusyakuNum = m_proposal.scale.num;
    double &syukusyakuBase10m = m_proposal.scale.base10m;
    quint32 &syukusyakuHosei = m_proposal.scale.hosei;
    quint32 A3widthmm = 420;
    quint32 A4widthmm = 297;
    bool roomSizeMeterMode = true;
    double photoMaskAlpha = 0.5;
    Clip *containerAreaSq = nullptr;
    QString loadImageDir;
    // The desktop's own download folder where it is another folder than
    // loadImageDir, else empty; fixed when the controller is made.
    QString desktopDownloadDir;
    // Every folder whose images can be opened: loadImageDir, then desktopDownloadDir.
    QStringList imageFolders() const;

    // ---- Wall trace ----
    QList<Clip *> cornerArr;
    QList<WallSprite *> spriteArr;
    int i = 0;
    bool &drawMode = m_proposal.walls.drawMode;
    double nThickness = 10;
    quint32 nColor = 0x4F4F4F;
    QList<Clip *> hitSpriteArray;
    QList<Clip *> hitCornerArray;

    // ---- Equipment icons ----
    Clip *containerPac[6] = {}; // containerPac01 .. containerPac05 at 1 .. 5
    Clip *containerZyv[9] = {}; // containerZyv01 .. containerZyv08 at 1 .. 8
    QList<Clip *> myAirArr[9];  // myAir01Arr .. myAir08Arr at 1 .. 8
    QList<Clip *> myPacArr[6];  // myPac01Arr .. myPac05Arr at 1 .. 5
    quint32 PacZYVCnt = 0;
    qint32 addPosX = 980;
    qint32 addPosY = 140;
    quint32 myRotateTimeLength = 200;
    qint32 myTime = 0;
    double revisePac[6] = {0, 0.504, 0.505, 0.513, 0.51, 0.496}; // revisePac01 .. 05 at 1 .. 5

private:
    using Handler = void (ProposalApp::*)();
    void onPress(const QString &path, Handler handler);
    void onTap(const QString &path, Handler handler);

    // Start-up, in its order.
    void startFormatsAndConstants();
    void startResultTabs();
    void startInputFormStyling();
    void startSetPoints(const QString &season, const ItemList &temperatures, int before, int after);
    void startInputFormRows();
    void startQuotationStyling();
    void markButtons();
    void startTextInputs();
    void startSavedImages();
    void startPlanLayers();
    void startRegistrationAndTop();
    void startVisibility();
    void startNavigation();
    void startWindows();

    void showMessage(const QString &clipName);
    void setCeilingAndGoOn(bool high);

    // Private helpers of the estimate, graphs, tabs and quotation.
    void startChangeHandlers();
    void fillDropDown(const QString &path, const ItemList &items, int pixelSize);
    void applyTextStyle(DropDown *dropDown, int pixelSize);
    // A kept form or set-point drop-down as the model holds it: the row shown
    // (-1 for none), and the catalogue's item in that row.
    int pickedIndex(const QString &path) const;
    ListItem pickedItem(const QString &path) const;
    void showFormRow(const QStringList &prefixes, int row, const QString &button);
    void pacTypeChange(int row);
    void refillPacNames(int row);
    void recompute();
    void culcShisan(bool summer);
    void drawSeasonGraphs(bool summer, const SeasonalResult &result);
    void refreshAnnual();
    void setActiveTab(const QString &tab);
    void placeGraphs(const QString &season, quint32 x, quint32 powerY, quint32 feeY);
    // The payback period from the quotation's total and the annual saving.
    void refreshPayback();
    void parkGraphs(const QString &season);
    void arrangeResultPanels(const QStringList &shown);
    void resetQuotationChoices() { m_quote.resetQuotationChoices(); }
    void inverterChange(int row) { m_quote.inverterChange(row); }
    QuotationInput quotationInput() const { return m_quote.quotationInput(); }

    // Private helpers of the floor plan.
    // Replaces the photo layer's content with a holder showing the image at the
    // given scale; returns the holder.
    Clip *putPhoto(const QImage &image, qreal imageScale);
    void wirePlanButtons();
    void removePhoto();
    void onLoadImageComplete(quint64 generation, const DecodedPhoto &photo);
    void dragImgMove(QPointF scenePos);
    void pickupBall(Clip *ball, const HandleRange &range, QPointF scenePos);
    void dragBall(QPointF scenePos);
    void placeBall();
    // The bar's length as the model holds it.
    double barWidth() const;
    void setBarWidth(double width);
    void placeBarEnds();
    void resetScaleBar();
    void setBarShown(bool shown);
    void setBarUnit(const ScaleBarUnit &unit);
    // The bar, its marks, label and handles brought in line with the model.
    void showScale();
    // The photo layer, the holder and the mask brought in line with the model.
    void showPhotoLayer();
    // The model's parts that follow their items' change signals.
    void followScale();
    void followPhoto();
    void followRoom();
    void choosePaper(unsigned mode);
    void setAreaShown(bool shown);
    void setRoomLabels(const QString &width, const QString &depth);
    void clearRoom();
    // The model's outline as the pure tracing rules' value, and back.
    WallTrace wallTrace() const;
    void setWallTrace(const WallTrace &trace);
    void setDrawMode(bool on);
    // The corner markers and walls drawn afresh from the model.
    void showWalls();
    void moveWallLayers(qreal x);
    // Marker and wall drawing of corner index of the trace.
    void showCorner(qsizetype index);
    // The trace-the-rectangle button goes with the room-size mode.
    void showTraceRectButton();
    void cameraStartWithScale(double scaleNum);
    void wirePhotoPicker();
    void photoPickerClose();
    void onPickerThumbnail(quint64 generation, int index, const QImage &image);
    int photoPickerTileAt(QPointF scenePos) const;
    void photoPickerScrollTo(qreal y);
    void photoPickerPress(QPointF scenePos);
    void photoPickerMove(QPointF scenePos);
    void photoPickerRelease(QPointF scenePos);
    void photoPickerEndDrag();

    // A photo decoding is shown only if no capture or room size came after it.
    quint64 m_photoGeneration = 0;
    bool m_photoDragging = false;
    QPointF m_photoDragOffset;
    Clip *m_heldBall = nullptr;
    HandleRange m_ballRange;
    double m_ballGrabOffset = 0;
    // The picker's files and tiles while it is open; a thumbnail is shown only
    // for the opening it was decoded for.
    QList<PickerFile> m_pickerFiles;
    QList<Clip *> m_pickerTiles;
    Camera::Done m_pickerDone;
    // Whether the camera step, and so the picker, began on the camera start
    // screen: a cancelled pick goes back there.
    bool m_cameraFromStart = false;
    bool m_pickerFromStart = false;
    quint64 m_pickerGeneration = 0;
    bool m_pickerDragging = false;
    bool m_pickerMoved = false;
    int m_pickerPressedTile = -1;
    QPointF m_pickerPressPos;
    qreal m_pickerGrabY = 0;

    // Private helpers of the equipment icons.
    void wireEquipmentIcons();
    void addIcon(bool fan, int kind);
    void rememberDrawnBands(Clip *icon);
    // A fan's four airflow bands as drawn, before any cut.
    static std::array<double, 4> drawnBands(const Clip *icon);
    static void syncBands(Clip *icon, const ProposalIcon &entry);
    void dragIconMove(Clip *icon, QPointF scenePos);
    // Draws the icon layer item by item while an icon is held.
    void holdIconLayer(bool held);
    void setCountRow(const QString &path, const ItemList &base, int count);
    // The proposal's entry of an icon on the plan, or null; by its id, in constant time.
    ProposalIcon *iconEntry(const Clip *icon);
    IconIndex m_iconIndex;
    // Brings the icon in line with its entry; the entry follows direct changes
    // of the icon's position, turn and size through the icon's own signals.
    void syncIcon(Clip *icon, const ProposalIcon &entry);
    void followIcon(EquipmentIcon *icon);
    // After an entry was added or removed.
    void iconsChanged();
    // Removes every icon from the plan, leaving the model as it is.
    void removeIconItems();
    // The placed icons by kind, as the count transfer and the legend take them:
    // air-conditioners 1 .. 5, fans in the order of their layers.
    QList<int> placedPacCounts() const;
    QList<int> placedFanCounts() const;
    Clip *m_draggedIcon = nullptr;
    QPointF m_iconGrabOffset;
    int m_nextIconId = 1;

    // Private helpers of printing.
    QList<PrinterEntry> m_printerEntries;
    int m_printCopies = 1;
    bool m_printColor = true;
    bool m_printing = false;
    void startPrinting();
    void showPrintChoices();
    void showPrintError(bool noPrinter, const QString &cause);
    // The pages as the PDF has them, recorded now, to be drawn on a worker;
    // pageDone(drawn, count) is called there as each page is drawn.
    PrintDrawing printDrawing(std::function<void(int, int)> pageDone);
    // The last export's place stands on the tab bar while the proposal is as exported.
    std::optional<Proposal> m_exportedAs;
    void showLastExport(const QString &folder);
    void forgetLastExport();
    // The mail with the proposal attached: this run's last export (the document
    // as exported and its PDF), and whether an export started by the mail button
    // is to be sent once written.
    Proposal m_mailExported;
    QString m_mailPdf;
    bool m_mailAfterExport = false;
    // Until the mail application has answered: a second press starts no second one.
    bool m_mailComposing = false;
    void composeMail();
    void mailComposed(bool attached, const MailDraft &draft);
    // opened: a new message is open; attachByHand: without the PDF, whose folder is open.
    void showMailPrompt(bool opened, bool attachByHand);

    // Private helpers of the export.
    bool m_exporting = false;
    std::shared_ptr<ExportRun> m_exportRun;
    void setExportTexts(const QDateTime &now);
    PageDrawing recordExportPage(const ExportPage &page);
    // Every page recorded, in the order of writing; the screen is put back after.
    QList<PageDrawing> recordPages(const QList<ExportPage> &pages);
    void startWriting(const std::shared_ptr<ExportRun> &run);
    void writeNextFile(const std::shared_ptr<ExportRun> &run);
    void finishExport(const std::shared_ptr<ExportRun> &run, const ExportFailure *failure);
    // Runs work on the platform's workers, or at once without them.
    void offThread(std::function<void()> work, std::function<void()> done, bool first = false);
    // arrangement is an ExportGraphs value.
    void arrangeExportGraphs(int arrangement);
    void paintExportPage(QPainter *painter, const ExportPage &page);
    // Pages read as printed: before the pages are rendered the controls turn into
    // their values and the form's buttons go; afterwards the screen is put back.
    void preparePrintPages();
    // Each page's number (index from 1 of count), just before it is drawn.
    void preparePrintPage(const ExportPage &page, int count);
    void printFittingsList();
    void restoreScreenAfterPrint();
    ExportSetPoints exportSetPoints() const;
    QList<QGraphicsObject *> m_printHidden;

    // Private helpers of the saved images.
    void onSavedImageDecoded(quint64 generation, const DecodedPhoto &photo);
    // page14LoadImage's list: a row per CbLoadImage item, newest first; a tap
    // on a row picks its item. Thumbnails of an earlier filling are dropped.
    void wireSavedImageList();
    void fillSavedImageRows();
    void onSavedThumbnail(quint64 generation, int row, const QImage &image);
    int savedImageRowAt(QPointF scenePos) const;
    void showSavedImageSelection();
    void returnFrom14LoadImage();
    ScrollList *m_savedScroll = nullptr;
    QList<Clip *> m_savedRows;
    QList<int> m_savedRowItems; // the CbLoadImage item of each row
    quint64 m_savedGeneration = 0;

    // Private helpers of the mail hand-off and the update check.
    bool m_updateButtonsWired = false;

    // Private helpers of the library.
    // Leaves the library and puts a kept proposal on the stage as the resume
    // does, and keeps it open.
    void openKept(const Proposal &kept) { m_libraryController.openKept(kept); }
    void openAsResumed(const Proposal &kept);

    // Private helpers of the signature.
    void wireSignature();
    void showSignaturePad();
    // The sheet's signature block and button as the model has them.
    void showSignature();
    // A proposal has been put on the stage: a signed one is guarded from here on.
    void signedProposalShown();
    // A change of a signed proposal's parts: reviseWindow asks, nothing is kept.
    bool signedEditAsked();
    std::shared_ptr<struct SignatureState> m_signature;

    // Private helpers of the work in progress.
    void startWorkInProgress();
    void startKeeping() { m_keep.startKeeping(); }
    void endKeeping() { m_keep.endKeeping(); }
    // The library records an export of the proposal (出力済).
    void proposalExported();
    // The pages' header: "No. 20261225-003　第2版", empty outside the library.
    QString exportNumberText() const;
    void proposalChanged();
    // A model field that follows one property of an item (see followItem); a
    // change is written like any other.
    template <typename Field, typename Item, typename Signal, typename Read>
    void follow(Field &field, Item *item, Signal signal, Read read)
    {
        followItem(field, item, signal, read, this, [this] { proposalChanged(); });
    }
    // The typed texts follow their inputs from the start.
    void followTypedTexts();
    // Once at start: the form's, the set-points' and the quotation's records
    // follow their drop-downs and the add-row buttons from then on.
    void followFormAndQuotation();
    void reflectForm(const Proposal &kept);
    void reflectQuotation(const Proposal &kept);
    void reflectScale(const Proposal &kept);
    void reflectPhoto(const Proposal &kept);
    void reflectRoom(const Proposal &kept);
    void reflectWalls(const Proposal &kept);
    void reflectIcons(const Proposal &kept);
    void reflectScreen(const Proposal &kept);
    // The given parts of a kept or restored proposal brought onto the stage:
    // the one path of the resume, an undo and a redo.
    void reflectParts(const Proposal &kept, ProposalParts parts);
    // A kept proposal on the stage as the one in progress, with an empty history.
    void continueKept(const Proposal &kept);
    // Undo and redo.
    void startHistory();
    void recordAction(int key);
    void restoreParts(ProposalParts parts);
    void showHistoryButtons();
    void startHistoryAfresh();
    // Takes what changed since the last step as it is, as no step.
    void takeWithoutStep();
    // The screen in front at the last record.
    QString m_historyFrom;
    QGraphicsObject *m_undoButton = nullptr;
    QGraphicsObject *m_redoButton = nullptr;
    void setFooterX(double x);
    void setKeisaiShown(bool shown);
    void setMaskOpacity(double opacity);
    void setBallsShown(bool shown);
    void drawRoom(const ProposalRoom &room);
    EquipmentIcon *makeIcon(bool fan, int kind, int id);
    bool m_restoring = false;
    // A quit asked for while an export ran, to be asked once it has ended.
    bool m_quitAfterExport = false;

    Platform m_platform;
    QGraphicsScene m_scene;
    Registry m_registry;
    bool m_started = false;
};

} // namespace zyv
