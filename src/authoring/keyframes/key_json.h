#pragma once

// What a key has in every JSON file: its "frame" and its "ease". Both throw ui::BadFile.

#include "authoring/keyframes/keyframes.h"
#include "ui/widgets/json_value.h"

namespace curtain::keyframes {

/// A frame, or a number of frames: never negative.
int readFrames(const ui::JsonValue& number);

Ease readEase(const ui::JsonValue& key);

} // namespace curtain::keyframes
