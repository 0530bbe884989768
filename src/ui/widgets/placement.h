#pragma once

// The ways in which a layout places its children, by their layout parameters. The margins of neighbours add up.

#include "ui/widgets/widget.h"

namespace curtain::ui {

/// From the top down, and on the left unless a widget's gravity says otherwise.
void placeInColumn(const Widget::Widgets& widgets, const CCSize& room);

/// From left to right, and at the top unless a widget's gravity says otherwise.
void placeInRow(const Widget::Widgets& widgets, const CCSize& room);

/// A widget stays where it is when it has no alignment, or when its sibling is missing or leads back to itself.
void placeRelatively(const Widget::Widgets& widgets, const CCSize& room);

} // namespace curtain::ui
