#pragma once

// Guesses at the widths of a text's starts, for the rich texts' search of where a line ends: one layout of the text
// without a box, with the first few marks of each long run of marks, or all that a block keeps where the rest would
// take room. They cover the text up to where a layout of it would take too long, and no start of more runs than a
// label may draw. Where the layout shows that every start from some length on holds a line of more runs than a label
// may draw, the fonts' changes among them, that length is where the guesses find every start too busy. The same
// layout tells the exact widths of long starts (see exact_starts.h). guessStartWidths, in platform/text_rasterizer.h,
// makes them, within the bounds of platform/text_limits.h.
