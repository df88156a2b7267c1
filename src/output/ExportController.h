// The proposal export: the pages drawn from stacks of panels as a printed
// proposal reads, written as PNG files, one PDF and the document's copy; the
// same recorded pages are what printing draws.
#pragma once

#include "catalogue/Catalogue.h"
#include "design/Stage.h"
#include "model/Proposal.h"
#include "model/Quotation.h"
#include "platform/Platform.h"

#include <QDateTime>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace zyv {

struct ExportPage;
struct ExportRun;
struct PageDrawing;
struct ExportFailure;
struct ExportSetPoints;

// Where the result tabs put the graphs: on the season pages, and on the annual page.
struct GraphPlaces
{
    quint32 x = 0;
    quint32 powerY = 0;
    quint32 feeY = 0;
    quint32 annualPowerX = 0;
    quint32 annualFeeX = 0;
    quint32 annualWinterY = 0;
    quint32 annualSummerY = 0;
};

// What the export asks of the rest of the application.
struct ExportHooks
{
    // The placed icons by kind: air-conditioners 1 .. 5, fans in the order of their layers.
    std::function<QList<int>()> placedPacCounts;
    std::function<QList<int>()> placedFanCounts;
    // A kept form or set-point drop-down's item as the model holds it.
    std::function<ListItem(const QString &path)> pickedItem;
    // The quotation's rows as its record holds them.
    std::function<QuotationInput()> quotationInput;
    // A season's two graphs shown at x and the two heights, or parked out of sight.
    std::function<void(const QString &season, quint32 x, quint32 powerY, quint32 feeY)> placeGraphs;
    std::function<void(const QString &season)> parkGraphs;
    std::function<GraphPlaces()> graphPlaces;
    // The pages' header: the proposal's number and revision, empty outside the library.
    std::function<QString()> numberText;
    // The pages are written: the library records the export, the mail takes the PDF.
    std::function<void(const Proposal &document, const QString &pdf)> exported;
    // The document changed (where the last export went).
    std::function<void()> changed;
    // An export has ended, written or failed.
    std::function<void()> finished;
};

class ExportController : public QObject
{
public:
    // Keeps the references only (see Stage).
    ExportController(Stage &stage, Proposal &proposal, const Catalogue &catalogue,
                     const Platform &platform, QGraphicsScene &scene, ExportHooks hooks);
    ~ExportController() override;

    void onSaveBtnDown();
    void save();
    void saveComplete();
    void returnSaveErrorWindow();
    // From the save button's press until every page is written or the failure is known.
    bool isExporting() const { return m_exporting; }
    // The steps of the export's one pass over the stage: ready the panels for
    // print; for each page (index from 0, of count pages) set its texts and
    // arrangement, then draw it; then put the screen back.
    void beginExportPages();
    void prepareExportPage(const ExportPage &page, int count);
    QImage renderExportPage(const ExportPage &page);
    void endExportPages();
    // The pages as the PDF has them, recorded now, to be drawn on a worker;
    // pageDone(drawn, count) is called there as each page is drawn.
    PrintDrawing printDrawing(std::function<void(int, int)> pageDone);

    // The last export's place stands on the tab bar while the proposal is as exported.
    void showLastExport(const QString &folder);
    void forgetLastExport();
    std::optional<Proposal> exportedAs;

private:
    void setExportTexts(const QDateTime &now);
    PageDrawing recordExportPage(const ExportPage &page);
    // Every page recorded, in the order of writing; the screen is put back after.
    QList<PageDrawing> recordPages(const QList<ExportPage> &pages);
    void writeNextFile(const std::shared_ptr<ExportRun> &run);
    void finishExport(const std::shared_ptr<ExportRun> &run, const ExportFailure *failure);
    void offThread(std::function<void()> work, std::function<void()> done, bool first = false);
    void fileWork(std::function<void()> work, std::function<void()> done);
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

    Stage &m_stage;
    Proposal &m_proposal;
    const Catalogue &m_catalogue;
    const Platform &m_platform;
    QGraphicsScene &m_scene;
    ExportHooks m_hooks;
    bool m_exporting = false;
    std::shared_ptr<ExportRun> m_exportRun;
    QList<QGraphicsObject *> m_printHidden;
};

} // namespace zyv
