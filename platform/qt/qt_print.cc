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

// 0 printed (or the user chose not to), 1 no printer, 2 printing failed, 3 printed into the
// file new_file() made for want of a printer; with a printer the print dialog asks first.
int Print(QPrinter& printer, bool to_file, const std::function<std::string()>& new_file,
          const GridModel& grid) {
  if (to_file) {
    const std::string file = new_file();
    if (file.empty()) return 2;
    printer.setOutputFileName(Q(file));
    const int result = PrintPages(printer, grid);
    return result == 0 ? 3 : result;
  }
  QPrintDialog dialog(&printer);
  if (dialog.exec() != QDialog::Accepted) return 0;
  if (!printer.isValid()) return 1;
  return PrintPages(printer, grid);
}

}  // namespace

int QtBackend::PrintGrid(ui::Unit& grid, bool preview,
                         const std::function<std::string()>& new_file) {
  if (!grid.grid) return 2;
  QPrinter printer(QPrinter::HighResolution);
  const bool to_file = QPrinterInfo::availablePrinters().isEmpty();
  if (to_file) printer.setOutputFormat(QPrinter::PdfFormat);
  if (!printer.isValid()) return 1;
  if (preview) {
    PrintPreview window(*grid.grid, SetupOf(printer));
    if (window.exec() != QDialog::Accepted) return 0;  // closed without printing
  }
  return Print(printer, to_file, new_file, *grid.grid);
}

}  // namespace qtp
