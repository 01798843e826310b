// Operations the realisation carries out: pop-up menus, balloons, sounds.
#include "common/env.h"
#include "common/ui/framework_state.h"

namespace ui {
using namespace internal;

// A reference that finds no open window does nothing, and a null menu name reaches the realisation
// as an empty string.
void PopupMenu(WindowRef r, const char* menu_name, int x, int y) {
  if (Window* w = FindWindow(r)) TheBackend().Popup(*w, menu_name ? menu_name : "", x, y);
}

// Does nothing when the reference finds no unit.
void AddBalloonTip(BalloonTipRef r, int x, int y, const std::string& text, int icon) {
  if (Unit* u = FindUnit(r)) TheBackend().Balloon(*u, x, y, text, icon);
}

void PlaySoundClip(const ByteSet& wav, bool loop) { TheBackend().PlaySound(wav, loop); }

// Reads the whole file and plays its bytes through the overload above; an unreadable or empty file
// plays nothing.
void PlaySoundClip(const std::string& file_name, bool loop) {
  ByteSet wav;
  if (ReadWholeFile(file_name, &wav) && !wav.empty()) PlaySoundClip(wav, loop);
}

}  // namespace ui
