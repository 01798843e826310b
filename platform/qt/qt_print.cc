// Printing and previewing grids: the print dialog, or straight into a new PDF file where no
// printer is installed; the preview window, whose 打印 prints the same way.
#include <QPrintDialog>
#include <QPrinterInfo>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_grid_paint.h"
#include "platform/qt/qt_print_preview.h"
#include "platform/qt/qt_text.h"

namespace qtp {

namespace {

// Into the file new_file() makes, for want of a printer; with a printer the print dialog asks
// first.
PrintOutcome Print(QPrinter& printer, bool to_file, const std::function<std::string()>& new_file,
                   const GridModel& grid) {
  if (to_file) {
    const std::string file = new_file();
    if (file.empty()) return PrintOutcome::kFailed;
    printer.setOutputFileName(Q(file));
    const PrintOutcome result = PrintPages(printer, grid);
    return result == PrintOutcome::kDone ? PrintOutcome::kPrintedToFile : result;
  }
  QPrintDialog dialog(&printer);
  if (dialog.exec() != QDialog::Accepted) return PrintOutcome::kDone;
  if (!printer.isValid()) return PrintOutcome::kNoPrinter;
  return PrintPages(printer, grid);
}

}  // namespace

PrintOutcome QtBackend::PrintGrid(ui::Unit& grid, bool preview,
                                  const std::function<std::string()>& new_file) {
  if (!grid.grid) return PrintOutcome::kFailed;
  QPrinter printer(QPrinter::HighResolution);
  const bool to_file = QPrinterInfo::availablePrinters().isEmpty();
  if (to_file) printer.setOutputFormat(QPrinter::PdfFormat);
  if (!printer.isValid()) return PrintOutcome::kNoPrinter;
  if (preview) {
    PrintPreview window(*grid.grid, SetupOf(printer));
    if (window.exec() != QDialog::Accepted) return PrintOutcome::kDone;  // closed without printing
  }
  return Print(printer, to_file, new_file, *grid.grid);
}

}  // namespace qtp
