#include "platform/Printers.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>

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
    // Drawn into a PDF, then handed to CUPS here: Qt's own hand-over drops CUPS's
    // answer, and a refused job would pass for printed.
    const QTemporaryDir dir;
    if (!dir.isValid())
        return u"印刷データを置く一時フォルダを作れませんでした"_s;
    const QString file = dir.filePath(u"job.pdf"_s);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setFullPage(true);
        printer.setPageLayout(job.layout);
        // Vectors at the paper's own size: the pages scale themselves to it.
        printer.setResolution(72);
        printer.setColorMode(job.color ? QPrinter::Color : QPrinter::GrayScale);
        printer.setDocName(job.title);
        if (!draw(printer) || printer.printerState() == QPrinter::Error)
            return u"印刷データを作れませんでした"_s;
    }
    cups_option_t *options = nullptr;
    int count = cupsAddOption("copies", QByteArray::number(job.copies).constData(), 0, &options);
    count = cupsAddOption("print-color-mode", job.color ? "color" : "monochrome", count, &options);
    const int id =
        cupsPrintFile(job.printer.toUtf8().constData(), QFile::encodeName(file).constData(),
                      job.title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    if (id == 0)
        return u"プリンターが印刷を受け付けませんでした（%1）"_s.arg(
            QString::fromUtf8(cupsLastErrorString()));
    return std::nullopt;
}

} // namespace zyv
