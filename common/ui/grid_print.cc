// Printing and previewing a grid through the realisation in use; where no printer is
// installed, each print goes into a PDF file of its own in the user's documents folder.
#include <memory>
#include <string>

#include "common/dates.h"
#include "common/env.h"
#include "common/files.h"
#include "common/message_box.h"
#include "common/platform.h"
#include "common/ui/framework_state.h"
#include "common/ui/grid_ops.h"
#include "common/ui/grid_ops_access.h"

namespace {

// The longest file name the file systems hold, in bytes.
constexpr size_t kLongestFileName = 255;
// How many prints of one name and minute get a file of their own.
constexpr int kMostCopies = 999;

// The name as a file name can hold it: '/' and control characters as '_', no blank or dot
// at its start (a name beginning with a dot is hidden), cut at a character to max_bytes.
std::string FileNamePart(const std::string& name, size_t max_bytes) {
  std::string part;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    part += c == '/' || byte < 0x20 || byte == 0x7F ? '_' : c;
  }
  part.erase(0, part.find_first_not_of(" ."));
  if (part.size() > max_bytes) {
    size_t cut = max_bytes;
    while (cut > 0 && (static_cast<unsigned char>(part[cut]) & 0xC0) == 0x80) --cut;
    part.resize(cut);
  }
  return part;
}

// The minute of the clock as the file names carry it: 2026年12月12日14时30分.
std::string MinuteText() {
  const DateParts now = SplitDateTime(ClockNow());
  return std::to_string(now.year) + "年" + std::to_string(now.month) + "月" +
         std::to_string(now.day) + "日" + std::to_string(now.hour) + "时" +
         std::to_string(now.minute) + "分";
}

// What a print of the grid is called as a file.
std::string PrintName(const GridModel& grid) {
  if (!grid.settings.print_file_name.empty()) return grid.settings.print_file_name;
  if (!grid.settings.title.text.empty()) return grid.settings.title.text;
  return "表格";
}

// Prints or previews; the realisation's failures, and where a print without a printer went,
// are shown to the user. A file made for a print that did not happen is removed.
bool Print(ui::GridRef g, bool preview) {
  ui::Unit* u = ui::FindUnit(g);
  if (!u || !u->grid) return false;
  const std::string name = PrintName(*u->grid);
  std::string file;
  const PrintOutcome result =
      ui::internal::TheBackend().PrintGrid(*u, preview, [&] { return file = NewPrintFile(name); });
  if (result != PrintOutcome::kPrintedToFile && !file.empty()) {
    (void)DeleteDiskFile(file);  // at worst an unused file stays
  }
  switch (result) {
    case PrintOutcome::kDone:
      return true;
    case PrintOutcome::kNoPrinter:
      ShowMessageBox("打印机初始化出错,请检查打印设置!", MessageBoxFlags::kIconStop, "错误");
      return false;
    case PrintOutcome::kFailed:
      ShowMessageBox("打印表格出错,请检查打印设置或稍候重试!", MessageBoxFlags::kIconStop, "错误");
      return false;
    case PrintOutcome::kPrintedToFile:
      ShowMessageBox("没有安装打印机，表格已打印到文件：" + file,
                     MessageBoxFlags::kIconInformation);
      return true;
  }
  return false;
}

}  // namespace

bool PrintGrid(ui::GridRef g) { return Print(g, false); }

bool PrintPreviewGrid(ui::GridRef g) { return Print(g, true); }

bool SetGridPrintFileName(ui::GridRef g, const std::string& name) {
  GridModel* m = grid_internal::Model(g);
  if (!m) return false;
  m->settings.print_file_name = name;
  return true;
}

std::string NewPrintFile(const std::string& name) {
  std::string folder = GetDocumentsDirectory();
  if (folder.empty()) folder = GetRunDirectory();
  const std::string when = "-" + MinuteText();
  const std::string room_for = when + "(" + std::to_string(kMostCopies) + ").pdf";
  std::string base = FileNamePart(name, kLongestFileName - room_for.size());
  if (base.empty()) base = "表格";
  for (int copy = 1; copy <= kMostCopies; ++copy) {
    const std::string path = folder + "/" + base + when +
                             (copy == 1 ? "" : "(" + std::to_string(copy) + ")") + ".pdf";
    // Made here and now, so that no other print takes the name meanwhile.
    if (CurrentEnv()->Open(path, OpenMode::kCreateNew)) return path;
    if (!CurrentEnv()->Exists(path)) return "";
  }
  return "";
}

bool KeepGridRowWithNext(ui::GridRef g, int row) {
  GridModel* m = grid_internal::Model(g);
  return m && m->SetKeepWithNext(row, true);
}
