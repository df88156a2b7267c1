// Printing the proposal: the print window's choices, and the job, drawn from the
// same recorded pages as the PDF and sent off the user-interface thread.
#include "output/PrintController.h"
#include "design/Screens.h"
#include "model/ExportNames.h"
#include "output/OffThread.h"
#include "output/PrintRules.h"

#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace zyv {

// The hooks are called without checking that they are set, and calling an empty std::function
// throws, so all three must be given.
PrintController::PrintController(Stage &stage, const Proposal &proposal, const Platform &platform,
                                 PrintHooks hooks)
    : m_stage(stage), m_proposal(proposal), m_platform(platform), m_hooks(std::move(hooks))
{
}

// Asks the isExporting hook as well as m_printing, since the export's state lies outside this
// class. Past that check, nothing is kept from the last opening: entries, copies, colour and
// status are all set again before the window appears.
void PrintController::openPrintWindow()
{
    if (m_printing || m_hooks.isExporting())
        return;
    // A null printers pointer gives an empty list and so takes the same path as a system with no
    // printers.
    m_printerEntries =
        m_platform.printers ? m_platform.printers->available() : QList<PrinterEntry>{};
    // The default first, whatever order the print system gives.
    std::stable_partition(m_printerEntries.begin(), m_printerEntries.end(),
                          [](const PrinterEntry &printer) { return printer.isDefault; });
    // The print window itself stays closed in this case; only the error window opens.
    if (m_printerEntries.isEmpty()) {
        showPrintError(true, {});
        return;
    }
    // Row n of the drop-down must stand for entry n of m_printerEntries, because printOK looks the
    // printer up by row. Sorting or filtering one without the other would print on the wrong
    // printer.
    QList<DropDownItem> items;
    for (const PrinterEntry &printer : std::as_const(m_printerEntries))
        items.append(
            {design::printerItemLabel(printer.description, printer.isDefault), printer.name});
    m_stage.dropDown(u"printWindow/printerList"_s)->setItems(items);
    m_printCopies = kMinPrintCopies;
    m_printColor = true;
    m_stage.label(u"printWindow/tbPrintStatus"_s)->setText({});
    showPrintChoices();
    m_stage.node(u"printWindow"_s)->setVisible(true);
}

// The one place where the members reach the window's nodes. It can be called at any time, since it
// only reads the members and sets every node it covers from them.
void PrintController::showPrintChoices()
{
    m_stage.label(u"printWindow/printCopiesTB"_s)->setText(design::printCopiesText(m_printCopies));
    m_stage.node(u"printWindow/printColorBtn/selected"_s)->setVisible(m_printColor);
    m_stage.node(u"printWindow/printGrayBtn/selected"_s)->setVisible(!m_printColor);
    for (const QString &name : {u"printColorBtn"_s, u"printGrayBtn"_s})
        m_stage.node(u"printWindow/"_s + name)->update();
    // The controls follow m_printing, so this has to run after each change of that flag, as
    // printOK does at the start and at the end of a job.
    for (const QString &name :
         {u"BtnPrintOK"_s, u"BtnPrintCancel"_s, u"printCopiesMinusBtn"_s, u"printCopiesPlusBtn"_s,
          u"printColorBtn"_s, u"printGrayBtn"_s, u"printerList"_s})
        m_stage.node(u"printWindow/"_s + name)->setEnabled(!m_printing);
}

// Taps beyond the range leave the number at its limit, for example 1 with a step of -1 gives 0,
// which is clamped back to 1.
void PrintController::printCopiesStep(int step)
{
    m_printCopies = steppedPrintCopies(m_printCopies, step);
    showPrintChoices();
}

void PrintController::printPickColor(bool color)
{
    m_printColor = color;
    showPrintChoices();
}

void PrintController::printCancel()
{
    if (!m_printing)
        m_stage.node(u"printWindow"_s)->setVisible(false);
}

// The job passes through three stages: choices and recorded pages are gathered here, a worker
// submits them, and the second function given to runOffThread shows the outcome and frees the
// window for the next job.
void PrintController::printOK()
{
    const int row = m_stage.dropDown(u"printWindow/printerList"_s)->currentIndex();
    // The row is checked against the entries because it indexes them directly below; a negative
    // row means there is no printer to use.
    if (m_printing || row < 0 || row >= m_printerEntries.size())
        return;
    // Raised before the pages are recorded and the worker starts, so that a further tap returns at
    // the check above.
    m_printing = true;
    showPrintChoices();
    PrintJob job;
    job.printer = m_printerEntries.at(row).name;
    job.title = exportPdfTitle(m_proposal.registration.clientName);
    job.copies = m_printCopies;
    job.color = m_printColor;
    job.layout = printPageLayout();
    const int pages = int(exportPages(m_proposal.ceilingHigh).size());
    m_stage.label(u"printWindow/tbPrintStatus"_s)->setText(design::printProgressText(0, pages));
    // Heard on a worker; shown on the user-interface thread.
    PrintDrawing draw = m_hooks.recordPages([this](int drawn, int count) {
        // The page callback is called on the worker, where graphics items must not be touched. The
        // queued call moves the text to this object's thread and is discarded if the object has
        // gone.
        QMetaObject::invokeMethod(
            this,
            [this, drawn, count] {
                // A queued call may run late; without this check it could replace the text that
                // tells how the job ended.
                if (m_printing)
                    m_stage.label(u"printWindow/tbPrintStatus"_s)
                        ->setText(design::printProgressText(drawn, count));
            },
            Qt::QueuedConnection);
    });
    // Held by both functions, so it lives until the later of them is done. The worker fills it
    // before the completion handler reads it; an empty optional is success, a string the cause of
    // failure.
    auto result = std::make_shared<std::optional<QString>>();
    // Copied to a local so that the worker function captures the pointer and not this object.
    Printers *printers = m_platform.printers;
    runOffThread(
        m_platform.workers, this,
        [printers, job, draw, result] { *result = printers->submit(job, draw); },
        [this, result] {
            // Must come before showPrintChoices, or the controls would stay disabled.
            m_printing = false;
            showPrintChoices();
            if (*result) {
                m_stage.node(u"printWindow"_s)->setVisible(false);
                showPrintError(false, **result);
            } else {
                m_stage.label(u"printWindow/tbPrintStatus"_s)->setText(design::printSentText());
                // Leaves the sent message readable for a short time. A job started in the meantime
                // keeps the window open.
                m_platform.clock->singleShot(1000, this, [this] {
                    if (!m_printing)
                        m_stage.node(u"printWindow"_s)->setVisible(false);
                });
            }
            // Called on either outcome, once the window shows it and m_printing is false, so a
            // listener finds the controller ready for another job.
            m_hooks.finished();
        });
}

// Switches between two messages in the same window; with noPrinter the cause passed is empty,
// which also clears the text left by an earlier failure.
void PrintController::showPrintError(bool noPrinter, const QString &cause)
{
    m_stage.node(u"printErrorWindow/printNoPrinter"_s)->setVisible(noPrinter);
    m_stage.node(u"printErrorWindow/printFailed"_s)->setVisible(!noPrinter);
    m_stage.label(u"printErrorWindow/tbPrintErrorCause"_s)->setText(cause);
    m_stage.node(u"printErrorWindow"_s)->setVisible(true);
}

void PrintController::printErrorOK()
{
    m_stage.node(u"printErrorWindow"_s)->setVisible(false);
}

} // namespace zyv
