// Printing the proposal: the print window's choices, and the job, drawn from the
// same recorded pages as the PDF and sent off the user-interface thread.
#include "app/ProposalApp.h"
#include "design/Screens.h"
#include "model/ExportNames.h"
#include "output/PrintRules.h"

#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zyv {

// Does nothing while a job or an export runs, so the printer entries and choices of a running job
// are not reset under it. Otherwise each opening starts afresh: the printers are asked for again,
// and the copies, colour and status text go back to their starting values.
void ProposalApp::openPrintWindow()
{
    if (m_printing || m_exporting)
        return;
    // Without a print system the list is simply empty, which leads to the no-printer message below
    // instead of a call through a null pointer.
    m_printerEntries =
        m_platform.printers ? m_platform.printers->available() : QList<PrinterEntry>{};
    // The default first, whatever order the print system gives.
    std::stable_partition(m_printerEntries.begin(), m_printerEntries.end(),
                          [](const PrinterEntry &printer) { return printer.isDefault; });
    if (m_printerEntries.isEmpty()) {
        showPrintError(true, {});
        return;
    }
    // Items are added in the order of m_printerEntries, after the sort, so a row of the drop-down
    // is also the index of its printer. printOK relies on that.
    QList<DropDownItem> items;
    for (const PrinterEntry &printer : std::as_const(m_printerEntries))
        items.append(
            {design::printerItemLabel(printer.description, printer.isDefault), printer.name});
    dropDown(u"printWindow/printerList"_s)->setItems(items);
    m_printCopies = kMinPrintCopies;
    m_printColor = true;
    label(u"printWindow/tbPrintStatus"_s)->setText({});
    showPrintChoices();
    node(u"printWindow"_s)->setVisible(true);
}

// Carries m_printCopies, m_printColor and m_printing over to the window. The members hold the
// state and the nodes only show it, so the methods here that change one of them call this
// afterwards.
void ProposalApp::showPrintChoices()
{
    label(u"printWindow/printCopiesTB"_s)->setText(design::printCopiesText(m_printCopies));
    node(u"printWindow/printColorBtn/selected"_s)->setVisible(m_printColor);
    node(u"printWindow/printGrayBtn/selected"_s)->setVisible(!m_printColor);
    for (const QString &name : {u"printColorBtn"_s, u"printGrayBtn"_s})
        node(u"printWindow/"_s + name)->update();
    // During a job all the controls are off, the cancel button included, and they come back when
    // the completion handler clears m_printing and calls this again.
    for (const QString &name :
         {u"BtnPrintOK"_s, u"BtnPrintCancel"_s, u"printCopiesMinusBtn"_s, u"printCopiesPlusBtn"_s,
          u"printColorBtn"_s, u"printGrayBtn"_s, u"printerList"_s})
        node(u"printWindow/"_s + name)->setEnabled(!m_printing);
}

// The result is clamped to 1 to 99: from 99 a step of 1 stays at 99, and from 1 a step of -1 stays
// at 1.
void ProposalApp::printCopiesStep(int step)
{
    m_printCopies = steppedPrintCopies(m_printCopies, step);
    showPrintChoices();
}

void ProposalApp::printPickColor(bool color)
{
    m_printColor = color;
    showPrintChoices();
}

// Has no effect once a job has started; the window then closes through the completion handler in
// printOK.
void ProposalApp::printCancel()
{
    if (!m_printing)
        node(u"printWindow"_s)->setVisible(false);
}

// Collects the choices into a job on the user-interface thread, submits it on a worker, and shows
// the outcome back here. m_printing is true from the start until the completion handler, and
// guards against a second job.
void ProposalApp::printOK()
{
    const int row = dropDown(u"printWindow/printerList"_s)->currentIndex();
    if (m_printing || row < 0 || row >= m_printerEntries.size())
        return;
    // Set before showPrintChoices, which reads it to disable the controls.
    m_printing = true;
    showPrintChoices();
    // The worker gets its own copy of the job, so it does not read the window's members while this
    // thread may change them.
    PrintJob job;
    job.printer = m_printerEntries.at(row).name;
    job.title = exportPdfTitle(clientName);
    job.copies = m_printCopies;
    job.color = m_printColor;
    job.layout = printPageLayout();
    // Counted here for the first text only; the later ones use the count that the drawing reports.
    const int pages = int(exportPages(CeilHgihMode).size());
    label(u"printWindow/tbPrintStatus"_s)->setText(design::printProgressText(0, pages));
    // Heard on a worker; shown on the user-interface thread.
    PrintDrawing draw = printDrawing([this](int drawn, int count) {
        // Queued with this object as context, so the text is set on the object's own thread, and a
        // call still waiting is dropped if the object is destroyed.
        QMetaObject::invokeMethod(
            this,
            [this, drawn, count] {
                // Progress that arrives after the job has ended must not overwrite the final
                // status.
                if (m_printing)
                    label(u"printWindow/tbPrintStatus"_s)
                        ->setText(design::printProgressText(drawn, count));
            },
            Qt::QueuedConnection);
    });
    // Shared by the worker, which writes it, and the completion handler, which reads it
    // afterwards. No value means the job was handed over; a string is the cause of the failure,
    // and even an empty one counts as failure.
    auto result = std::make_shared<std::optional<QString>>();
    Printers *printers = m_platform.printers;
    offThread([printers, job, draw, result] { *result = printers->submit(job, draw); },
              [this, result] {
                  // Cleared first, so that showPrintChoices enables the controls again.
                  m_printing = false;
                  showPrintChoices();
                  if (*result) {
                      node(u"printWindow"_s)->setVisible(false);
                      showPrintError(false, **result);
                  } else {
                      label(u"printWindow/tbPrintStatus"_s)->setText(design::printSentText());
                      // The sent message stays for a moment before the window closes; if another
                      // job has started by then, its window is left open.
                      m_platform.clock->singleShot(1000, this, [this] {
                          if (!m_printing)
                              node(u"printWindow"_s)->setVisible(false);
                      });
                  }
                  // Emitted after success and failure alike.
                  emit printFinished();
              });
}

// Exactly one of the two messages is visible. The cause is set each time, so an empty one wipes
// the text of an earlier failure.
void ProposalApp::showPrintError(bool noPrinter, const QString &cause)
{
    node(u"printErrorWindow/printNoPrinter"_s)->setVisible(noPrinter);
    node(u"printErrorWindow/printFailed"_s)->setVisible(!noPrinter);
    label(u"printErrorWindow/tbPrintErrorCause"_s)->setText(cause);
    node(u"printErrorWindow"_s)->setVisible(true);
}

void ProposalApp::printErrorOK()
{
    node(u"printErrorWindow"_s)->setVisible(false);
}

void ProposalApp::showLastExport(const QString &folder)
{
    const QString place = exportPlaceText(folder, m_platform.home->path());
    label(u"page15deleteZumenFile/tbLastExport"_s)->setText(place);
    label(u"pageTab/tbLastExport"_s)->setText(design::lastExportBarText(place));
    // The document knows the place too, so that a resume shows it as it stood.
    const bool moved = m_proposal.record.exportFolder != folder;
    m_proposal.record.exportFolder = folder;
    // Copied after the folder is stored, so that the snapshot already holds the new place.
    m_exportedAs = m_proposal;
    if (moved)
        proposalChanged();
}

void ProposalApp::forgetLastExport()
{
    m_exportedAs.reset();
    m_proposal.record.exportFolder.clear();
    label(u"pageTab/tbLastExport"_s)->setText({});
}

} // namespace zyv
