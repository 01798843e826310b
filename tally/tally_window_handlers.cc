// The tally window's handlers. The larger work they start (start-up, the closing check, the
// read-out and the key echo) is in the files of that work.
#include "tally/tally_commands.h"
#include "tally/tally_records.h"
#include "tally/tally_window.h"

void TallyWindow_OnCreated() { RunTallyStartUp(); }

void TallyWindow_OnDestroy() { RunTallyClosingCheck(); }

void TallyWindow_OnReadOutClick() { ReadOutTally(); }

void TallyWindow_OnGridCharInput(const ui::EventArgs& args) { PlayKeyClip(args.code); }
