// Printing through Qt PrintSupport and CUPS, in a module of its own that the
// application loads at the first use of a printer: linked into the
// application, Qt PrintSupport's loading cost every start about a millisecond.
#include "platform/Printers.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <cups/cups.h>
#include <dlfcn.h>

#include <mutex>

using namespace Qt::StringLiterals;

namespace zyv {

namespace {

// libcups is loaded at the first print, not at start: with what it pulls in
// (its TLS and service discovery libraries) it would cost every start about as
// much again as the rest of the process's loading.
struct Cups
{
    decltype(&::cupsAddOption) addOption = nullptr;
    decltype(&::cupsPrintFile) printFile = nullptr;
    decltype(&::cupsFreeOptions) freeOptions = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;

    bool loaded() const { return addOption && printFile && freeOptions && lastErrorString; }
};

const Cups &cups()
{
    static Cups library;
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept for the rest of the run, like a linked library.
        void *handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return;
        library.addOption =
            reinterpret_cast<decltype(&::cupsAddOption)>(dlsym(handle, "cupsAddOption"));
        library.printFile =
            reinterpret_cast<decltype(&::cupsPrintFile)>(dlsym(handle, "cupsPrintFile"));
        library.freeOptions =
            reinterpret_cast<decltype(&::cupsFreeOptions)>(dlsym(handle, "cupsFreeOptions"));
        library.lastErrorString = reinterpret_cast<decltype(&::cupsLastErrorString)>(
            dlsym(handle, "cupsLastErrorString"));
    });
    return library;
}

} // namespace

class ModulePrinters : public Printers
{
public:
    QList<PrinterEntry> available() override;
    std::optional<QString> submit(const PrintJob &job, const PrintDrawing &draw) override;
};

QList<PrinterEntry> ModulePrinters::available()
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

std::optional<QString> ModulePrinters::submit(const PrintJob &job, const PrintDrawing &draw)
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
    const Cups &cups = zyv::cups();
    if (!cups.loaded())
        return u"印刷機能（CUPS）を読み込めませんでした"_s;
    cups_option_t *options = nullptr;
    int count = cups.addOption("copies", QByteArray::number(job.copies).constData(), 0, &options);
    count = cups.addOption("print-color-mode", job.color ? "color" : "monochrome", count, &options);
    const int id =
        cups.printFile(job.printer.toUtf8().constData(), QFile::encodeName(file).constData(),
                       job.title.toUtf8().constData(), count, options);
    cups.freeOptions(count, options);
    if (id == 0)
        return u"プリンターが印刷を受け付けませんでした（%1）"_s.arg(
            QString::fromUtf8(cups.lastErrorString()));
    return std::nullopt;
}

} // namespace zyv

// The module's one entry: a new instance, owned by the caller.
extern "C" Q_DECL_EXPORT zyv::Printers *zyvCreatePrinters()
{
    return new zyv::ModulePrinters;
}
