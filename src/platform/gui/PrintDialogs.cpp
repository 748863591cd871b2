// The printing module: printers and print dialogs over Qt Print Support (PrintCalls.h).

#include "platform/gui/PrintCalls.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

QPrinter::PrinterMode ModeOf(bool highResolution) {
    return highResolution ? QPrinter::HighResolution : QPrinter::ScreenResolution;
}

// The printer lives only for this call, so the job must finish its painting before it returns and
// must not keep the reference. Declining the dialog leaves without running the job.
void Print(QWidget* parent, bool highResolution, bool askFirst, const PrintCalls::Job& job) {
    QPrinter printer(ModeOf(highResolution));
    if (askFirst) {
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
    }
    job(printer);
}

void Preview(QWidget* parent, bool highResolution, const PrintCalls::Job& job) {
    QPrinter printer(ModeOf(highResolution));
    QPrintPreviewDialog preview(&printer, parent);
    // The preview asks for its pages whenever it has to build them, so the job may run several
    // times and must draw the same pages each time. Holding it by reference works because exec()
    // returns only once the preview is closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&job](QPrinter* target) { job(*target); });
    preview.exec();
}

std::optional<QMarginsF> PageSetup(QWidget* parent, const QMarginsF& millimetres) {
    // This printer only carries the margins into the dialog and back; nothing is drawn on it.
    QPrinter printer;
    printer.setPageMargins(millimetres, QPageLayout::Millimeter);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return printer.pageLayout().margins(QPageLayout::Millimeter);
}

void SetFullPage(QPagedPaintDevice& printer) {
    // Full page is a setting of QPrinter, not of the base class, so another paint device is left
    // as it is.
    if (auto* paper = dynamic_cast<QPrinter*>(&printer); paper != nullptr) {
        paper->setFullPage(true);
    }
}

int Resolution(const QPagedPaintDevice& printer) {
    const auto* paper = dynamic_cast<const QPrinter*>(&printer);
    return paper != nullptr ? paper->resolution() : printer.logicalDpiY();
}

// The entries follow the order of the members in PrintCalls; a member added there without one here
// would be null.
const PrintCalls calls{&Print, &Preview, &PageSetup, &SetFullPage, &Resolution};

} // namespace

extern "C" Q_DECL_EXPORT const PrintCalls* KorvanePrintCalls() {
    return &calls;
}
