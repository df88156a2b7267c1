// Printing the proposal: the print window's choices, and the job, drawn from the
// same recorded pages as the PDF and sent off the user-interface thread.
#pragma once

#include "design/Stage.h"
#include "model/Proposal.h"
#include "platform/Platform.h"

#include <QList>
#include <QObject>

#include <functional>

namespace zyv {

// What printing asks of the rest of the application.
struct PrintHooks
{
    // While an export runs, the print window does not open.
    std::function<bool()> isExporting;
    // The pages as the PDF has them, recorded now, to be drawn on a worker;
    // pageDone(drawn, count) is called there as each page is drawn.
    std::function<PrintDrawing(std::function<void(int, int)> pageDone)> recordPages;
    // A print job has ended, handed to the print system or failed.
    std::function<void()> finished;
};

class PrintController : public QObject
{
public:
    // Keeps the references only (see Stage).
    PrintController(Stage &stage, const Proposal &proposal, const Platform &platform,
                    PrintHooks hooks);

    // The print window with the printers there are, or the message that there are none.
    void openPrintWindow();
    void printOK();
    void printCancel();
    void printErrorOK();
    void printCopiesStep(int step);
    void printPickColor(bool color);

private:
    void showPrintChoices();
    void showPrintError(bool noPrinter, const QString &cause);

    Stage &m_stage;
    const Proposal &m_proposal;
    const Platform &m_platform;
    PrintHooks m_hooks;
    QList<PrinterEntry> m_printerEntries;
    int m_printCopies = 1;
    bool m_printColor = true;
    bool m_printing = false;
};

} // namespace zyv
