#pragma once
// The screen the Qt tests run on, offscreen: 1920 x 1080, where every window of the programs
// opens at its declared size (the offscreen platform's own screen, 800 x 800, is smaller than
// the larger windows, which would then open fitted to it). A test program run on a platform
// that names its own screens (offscreen:configfile=...) keeps them.
#include <stdlib.h>
#include <string.h>

inline bool UseTheTestDesk() {
  const char* platform = getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || strcmp(platform, "offscreen") != 0) return false;
  setenv("QT_QPA_PLATFORM",
         "offscreen:configfile=" RENT_SOURCE_DIR "/tests/platform/desk_screen.json", 1);
  return true;
}
