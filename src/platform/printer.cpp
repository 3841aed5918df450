#include "platform/printer.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

#include "platform/filedialog.h"
#include "platform/messagebox.h"
#include "platform/printsurface.h"
#include "platform/resources.h"
#include "platform/textfile.h"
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

// The printer file whose replacing the user has agreed to for the coming
// printout (in the save dialog or in the setup dialog's own question); empty
// when none. confirmOutputFile uses it up.
QString& confirmedFile()
{
    static QString file;
    return file;
}

// The printer file as an absolute path. A relative name counts from the home
// folder: that is where the setup dialog sends a relative name it is given.
QString absolutePrintFile(const QString& name)
{
    if (name.isEmpty())
        return name;
    return QDir::cleanPath(QDir(QDir::homePath()).absoluteFilePath(name));
}

// Gives the printer its file name as an absolute path.
QString makePrintFileAbsolute(QPrinter& printer)
{
    const QString file = absolutePrintFile(printer.outputFileName());
    if (file != printer.outputFileName())
        printer.setOutputFileName(file);
    return file;
}

// A new printer with the choices of `from`: where it prints, the paper and
// its layout, the resolution and the job options.
std::unique_ptr<QPrinter> freshPrinter(const QPrinter& from)
{
    auto to = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (from.outputFormat() == QPrinter::PdfFormat) {
        to->setOutputFormat(QPrinter::PdfFormat);
        // An empty name would switch the printer back to the native format.
        if (!from.outputFileName().isEmpty())
            to->setOutputFileName(from.outputFileName());
    } else {
        to->setOutputFormat(QPrinter::NativeFormat);
        to->setPrinterName(from.printerName());
    }
    to->setResolution(from.resolution());
    to->setPageLayout(from.pageLayout());
    to->setPaperSource(from.paperSource());
    to->setFullPage(from.fullPage());
    to->setCopyCount(from.copyCount());
    to->setCollateCopies(from.collateCopies());
    to->setDuplex(from.duplex());
    to->setColorMode(from.colorMode());
    to->setPageOrder(from.pageOrder());
    to->setDocName(from.docName());
    to->setCreator(from.creator());
    // What the dialog's printer properties set for a CUPS printer (paper
    // source, pages per sheet and the printer's own options) the print
    // engine keeps under its first custom key.
    const auto cupsOptions = static_cast<QPrintEngine::PrintEnginePropertyKey>(QPrintEngine::PPK_CustomBase);
    const QVariant options = from.printEngine()->property(cupsOptions);
    if (options.isValid())
        to->printEngine()->setProperty(cupsOptions, options);
    return to;
}

// A PDF file that the engine wrote completely: it ends with the end-of-file
// mark after the offset of its cross-reference table, and the table stands at
// that offset. A write that failed on the way (a full disk) loses bytes,
// which cuts the end or moves the table.
bool isCompletePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (!file.seek(std::max<qint64>(0, size - 64)))
        return false;
    static const QRegularExpression tail(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch match = tail.match(QString::fromLatin1(file.readAll()));
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const qint64 table = match.captured(1).toLongLong(&ok);
    return ok && table < size && file.seek(table) && file.read(4) == "xref";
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
    confirmedFile().clear();
    if (!path.isEmpty()) {
        slot->setOutputFormat(QPrinter::PdfFormat);
        slot->setOutputFileName(absolutePrintFile(path));
    }
}

void resetProgramPrinter()
{
    printerSlot().reset();
    confirmedFile().clear();
}

bool printSetup(QWidget* parent)
{
    QPrinter& printer = programPrinter();
    confirmedFile().clear();
    printer.setPageOrientation(QPageLayout::Portrait);
    bool ok = false;
    // The file the dialog asked about before replacing it, when it did.
    QString asked;
    if (setupHandler()) {
        ok = setupHandler()(printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        // Printer, paper and orientation; printing to a PDF file is one of
        // the printers offered, also where the system has no printer at all.
        dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
        // The dialog's options pane (copies, page ranges, page order, duplex,
        // colour) is no part of the setup form, and Qt shows page ranges
        // there whatever the options say. Its button, the one button of the
        // dialog with the reset role, is hidden, so the pane stays closed.
        for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QDialogButtonBox::ResetRole)
                    button->hide();
        // The dialog checks the name in its file field ("already exists")
        // against the current folder, but hands the printer a relative name
        // as a file in the home folder. When Print is pressed, before that
        // check, the field gets the absolute name of the file the printer
        // will write, so the dialog's question is about that very file.
        QLineEdit* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
            QObject::connect(box, &QDialogButtonBox::clicked, &dialog, [box, field, &asked](QAbstractButton* button) {
                if (box->buttonRole(button) != QDialogButtonBox::AcceptRole || !field || !field->isEnabled())
                    return;
                const QString file = absolutePrintFile(field->text());
                if (file != field->text())
                    field->setText(file);
                // The dialog asks before it accepts a file that exists.
                asked = QFileInfo::exists(file) ? file : QString();
            });
        ok = dialog.exec() == QDialog::Accepted;
    }
    if (!ok) {
        setErrNumber(kCancelError);
        return false;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString file = makePrintFileAbsolute(printer);
        if (!asked.isEmpty() && file == asked)
            confirmedFile() = file;
    }
    return true;
}

void setPrintSetupHandler(PrintSetupHandler handler) { setupHandler() = std::move(handler); }

bool chooseOutputFile(QWidget* parent)
{
    QPrinter& printer = programPrinter();
    confirmedFile().clear();
    if (printer.outputFormat() != QPrinter::PdfFormat)
        return true;
    // A PDF printer without a file yet (the system has no printer) starts
    // the dialog in the home folder.
    const QString proposed = printer.outputFileName().isEmpty() ? QDir::homePath() + QLatin1Char('/')
                                                                 : absolutePrintFile(printer.outputFileName());
    const QString filter = localized("PDF-Dateien (*.pdf);;Alle Dateien (*)", "PDF files (*.pdf);;All files (*)");
    const std::optional<QString> name = saveFileName(parent, filter, proposed);
    if (!name)
        return false;
    if (name->isEmpty()) {
        // No file chosen: nothing to print to.
        setErrNumber(kCancelError);
        return false;
    }
    const QString file = absolutePrintFile(*name);
    printer.setOutputFileName(file);
    // The save dialog asks before it accepts a file that exists.
    if (QFileInfo::exists(file))
        confirmedFile() = file;
    return true;
}

bool confirmOutputFile(QWidget* parent)
{
    QPrinter& printer = programPrinter();
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        confirmedFile().clear();
        return true;
    }
    if (printer.outputFileName().isEmpty() && !chooseOutputFile(parent))
        return false;
    const QString file = makePrintFileAbsolute(printer);
    const QString confirmed = std::exchange(confirmedFile(), QString());
    if (file == confirmed || !QFileInfo::exists(file))
        return true;
    const QString question = localized("Die Datei\n%1\nbesteht bereits. Soll der Ausdruck sie ersetzen?",
        "The file\n%1\nalready exists. Do you want the printout to replace it?")
                                 .arg(QDir::toNativeSeparators(file));
    if (msgBox(question, vbYesNo | vbQuestion | vbDefaultButton2) == vbYes)
        return true;
    setErrNumber(kCancelError);
    return false;
}

QString printerDescription(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName();
    return printer.printerName();
}

PrintJob::PrintJob(const QPrinter& settings)
    : m_printer(freshPrinter(settings))
{
    if (settings.outputFormat() == QPrinter::PdfFormat)
        m_file = settings.outputFileName();
}

PrintJob::~PrintJob()
{
    if (m_painter.isActive())
        abort();
}

bool PrintJob::begin()
{
    m_reason.clear();
    if (!m_file.isEmpty()) {
        m_output = std::make_unique<FileReplacement>(m_file);
        if (std::optional<QString> reason = m_output->prepare()) {
            m_reason = *reason;
            m_output.reset();
            return false;
        }
        m_printer->setOutputFileName(m_output->temporaryPath());
    }
    if (m_painter.begin(m_printer.get()))
        return true;
    m_output.reset();
    return false;
}

void PrintJob::printCopies(const std::function<void(PrintSurface&)>& document)
{
    const int copies = m_printer->supportsMultipleCopies() ? 1 : std::max(1, m_printer->copyCount());
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0 && !m_printer->newPage())
            throw VbError(482, QStringLiteral("Printer error"));
        PrintSurface surface(m_painter);
        document(surface);
    }
}

bool PrintJob::end()
{
    m_reason.clear();
    const bool ended = m_painter.end();
    if (!m_output)
        return ended;
    std::optional<QString> reason;
    if (ended && !isCompletePdf(m_output->temporaryPath()))
        reason = localized("Der Ausdruck ließ sich nicht ganz in die Datei schreiben; der Datenträger ist vielleicht voll.",
            "Not all of the printout could be written to the file; the disk may be full.");
    if (ended && !reason)
        reason = m_output->commit();
    m_output.reset();
    if (!ended || reason) {
        m_reason = reason.value_or(QString());
        return false;
    }
    return true;
}

void PrintJob::abort()
{
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
    m_output.reset();
}

} // namespace platform
