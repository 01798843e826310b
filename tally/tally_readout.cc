// The read-out of the filled rows and the grid's key echo.
#include <string>

#include "common/assets.h"
#include "common/text.h"
#include "common/ui/grid_ops.h"
#include "tally/tally_commands.h"
#include "tally/tally_compute.h"
#include "tally/tally_grid_layout.h"
#include "tally/tally_window.h"

namespace {

using W = TallyWindow;
constexpr ui::GridRef G = W::高级表格1;

// Appends "<length>米<count>根," for every filled count cell of rows 1..last of the group
// whose length labels stand in label_col and counts in count_col.
void ReadOutGroup(int label_col, int count_col, int last) {
  for (int i = 1; i <= last; ++i) {
    const std::string count = ToText(GetGridCellData(G, i, count_col));
    if (count.empty()) continue;
    ui::AppendEditText(W::编辑框3, ToText(GetGridCellData(G, i, label_col)) + "米" + count + "根,");
  }
}

// The asset name of the clip for a key of the number pad, or "" for any other key.
std::string KeyClipName(int code) {
  if (code >= '0' && code <= '9') return std::string("key_") + static_cast<char>(code) + ".wav";
  switch (code) {
    case '.':
      return "key_point.wav";
    case '+':
      return "key_plus.wav";
    case '-':
      return "key_minus.wav";
    case '*':
      return "key_multiply.wav";
    case '/':
      return "key_divide.wav";
    default:
      return "";
  }
}

// The spoken key echo: the program carries the key clips but never turns the echo on.
constexpr bool kVoiceReadout = false;

}  // namespace

void ReadOutTally() {
  RecomputeTally();
  ui::SetText(W::编辑框3, "");
  if (ui::GetText(W::编辑框2).empty()) ui::SetFocusToUnit(W::编辑框2);
  if (ui::GetChecked(W::单选框2)) {
    ReadOutGroup(0, 1, kDoubleLastRow);
    ReadOutGroup(3, 4, kDoubleLastRow);
  } else if (ui::GetChecked(W::单选框1)) {
    ReadOutGroup(0, 1, kSingleLastLengthRow);
  }
}

void PlayKeyClip(int code) {
  if (!kVoiceReadout) return;
  const std::string clip = KeyClipName(code);
  if (clip.empty()) return;
  const auto bytes = FindAsset(clip);
  if (!bytes.empty()) ui::PlaySoundClip(ByteSet(bytes.begin(), bytes.end()));
}
