// tallybench: the steel-pipe tally tool.
#include "platform/qt/qt_platform.h"
#include "tally/tally_program.h"

// Clears the installed platform after TallybenchEntry returns, before the stack-held platform
// object is destroyed.
int main(int argc, char** argv) {
  qtp::StartApplication(argc, argv);
  qtp::ShowAsProgram("tallybench", "tallybench.png");
  qtp::QtPlatform platform;
  InstallPlatform(&platform);
  const int code = TallybenchEntry();
  InstallPlatform(nullptr);
  return code;
}
