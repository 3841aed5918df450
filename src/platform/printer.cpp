#include "platform/printer.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

#include "platform/vberror.h"

namespace platform {

namespace {
std::unique_ptr<QPrinter>& printerSlot()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

PrintSetupHandler& setupHandler()
{
    static PrintSetupHandler handler;
    return handler;
}
} // namespace

QPrinter& programPrinter()
{
    auto& slot = printerSlot();
    if (!slot)
        slot = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *slot;
}

void setPrinterOutputFile(const QString& path)
{
    auto& slot = printerSlot();
    slot = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!path.isEmpty()) {
        slot->setOutputFormat(QPrinter::PdfFormat);
        slot->setOutputFileName(path);
    }
}

void resetProgramPrinter() { printerSlot().reset(); }

bool printSetup(QWidget* parent)
{
    QPrinter& printer = programPrinter();
    printer.setPageOrientation(QPageLayout::Portrait);
    bool ok = false;
    if (setupHandler()) {
        ok = setupHandler()(printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        // Printer, paper and orientation; printing to a PDF file is one of
        // the printers offered, also where the system has no printer at all.
        dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
        ok = dialog.exec() == QDialog::Accepted;
    }
    if (!ok)
        setErrNumber(kCancelError);
    return ok;
}

void setPrintSetupHandler(PrintSetupHandler handler) { setupHandler() = std::move(handler); }

QString printerDescription(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName();
    return printer.printerName();
}

} // namespace platform
