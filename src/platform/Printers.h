// The machine's printers: which there are, and a job sent to one of them.
#pragma once

#include <QList>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QPagedPaintDevice;

namespace zyv {

struct PrinterEntry
{
    QString name;        // the queue's name, as the job names it
    QString description; // what the user reads; the name where there is none
    bool isDefault = false;
};

struct PrintJob
{
    QString printer;
    QString title;
    int copies = 1;
    bool color = true;
    QPageLayout layout;
};

// Draws every page onto the paper, calling newPage() between them; false when
// the drawing could not be made.
using PrintDrawing = std::function<bool(QPagedPaintDevice &paper)>;

class Printers
{
public:
    virtual ~Printers() = default;
    // The printers there are, the default first.
    virtual QList<PrinterEntry> available() = 0;
    // Draws the job onto the printer and hands it to the print system; may run
    // on any thread. Empty when the print system took the job, otherwise why not.
    virtual std::optional<QString> submit(const PrintJob &job, const PrintDrawing &draw) = 0;
};

// The machine's printers through Qt PrintSupport and CUPS, in a module loaded
// at the first use (module: its file; by default the one installed with the
// application). Without the module there are no printers, and a job says so.
class QtPrinters : public Printers
{
public:
    explicit QtPrinters(QString module = defaultModule());
    ~QtPrinters() override;
    QList<PrinterEntry> available() override;
    std::optional<QString> submit(const PrintJob &job, const PrintDrawing &draw) override;

    // The module installed with the application, beside its executable.
    static QString defaultModule();

private:
    Printers *loaded();

    QString m_module;
    std::once_flag m_once;
    std::unique_ptr<Printers> m_printers;
};

} // namespace zyv
