#include "platform/Printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <dlfcn.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace zyv {

QtPrinters::QtPrinters(QString module) : m_module(std::move(module)) {}

// The module stays loaded: its code may still run in a job's last moments.
QtPrinters::~QtPrinters() = default;

QString QtPrinters::defaultModule()
{
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral(ZYV_PRINTING_MODULE_FROM_BIN));
}

Printers *QtPrinters::loaded()
{
    std::call_once(m_once, [this] {
        // Kept for the rest of the run, like a linked library.
        void *handle = dlopen(QFile::encodeName(m_module).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            qWarning("printing module not loaded: %s", dlerror());
            return;
        }
        using Create = Printers *(*)();
        if (const auto create = reinterpret_cast<Create>(dlsym(handle, "zyvCreatePrinters")))
            m_printers.reset(create());
    });
    return m_printers.get();
}

QList<PrinterEntry> QtPrinters::available()
{
    Printers *printers = loaded();
    return printers ? printers->available() : QList<PrinterEntry>();
}

std::optional<QString> QtPrinters::submit(const PrintJob &job, const PrintDrawing &draw)
{
    Printers *printers = loaded();
    if (!printers)
        return u"印刷機能を読み込めませんでした"_s;
    return printers->submit(job, draw);
}

} // namespace zyv
