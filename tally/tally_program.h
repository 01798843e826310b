#pragma once
// tallybench's entry: the tally window, the message loop, the tally table closed at the end.

// Runs tallybench until its window is closed; the program's exit code (1 when no window is
// opened: another tallybench runs in the folder (".tallybench.lock" is held), or the tally
// files are found half missing).
int TallybenchEntry();
