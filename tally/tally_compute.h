#pragma once
// The tally computation: metres per length class, total metres, the metres of 6 m pipe and of
// odd lengths, tonnes of pipe and fasteners and the handling fee, written into the grid's
// computed cells, the five result labels, LastTotalMetres and LastFastenerCount.

// Recomputes the sheet of whichever layout is selected (nothing when neither is).
void RecomputeTally();
// The double layout (tally_grid_layout.h): both groups, the fastener cell and the total.
void ComputeDoubleLayoutTotals();
// The single layout: every length class, the fastener cell, and today's date in the date cell.
void ComputeSingleLayoutTotals();
