#include "platform/Printers.h"

#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace zyv {

QList<PrinterEntry> QtPrinters::available()
{
    QList<PrinterEntry> entries;
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    for (const QPrinterInfo &info : QPrinterInfo::availablePrinters()) {
        PrinterEntry entry{info.printerName(), info.description(),
                           info.printerName() == defaultName};
        if (entry.description.isEmpty())
            entry.description = entry.name;
        if (entry.isDefault)
            entries.prepend(entry);
        else
            entries.append(entry);
    }
    return entries;
}

std::optional<QString> QtPrinters::submit(const PrintJob &job, const PrintDrawing &draw)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(job.printer);
    if (info.isNull())
        return u"プリンター「%1」が見つかりません"_s.arg(job.printer);
    // Vectors at the paper's own size: the pages scale themselves to it.
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setFullPage(true);
    printer.setPageLayout(job.layout);
    printer.setResolution(72);
    printer.setCopyCount(job.copies);
    printer.setColorMode(job.color ? QPrinter::Color : QPrinter::GrayScale);
    printer.setDocName(job.title);
    if (!printer.isValid())
        return u"プリンター「%1」を使えません"_s.arg(job.printer);
    if (!draw(printer) || printer.printerState() == QPrinter::Error)
        return u"印刷データをプリンターに送れませんでした"_s;
    return std::nullopt;
}

} // namespace zyv
