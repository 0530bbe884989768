/*
 * Checks a key's fields while reading them, and reports a bad one through the JSON value it came
 * from.
 */
#include "authoring/keyframes/key_json.h"

namespace curtain::keyframes {

int readFrames(const ui::JsonValue& number)
{
    const int frames = number.as<int>();
    if (frames < 0)
        number.fail("must not be negative");
    return frames;
}

Ease readEase(const ui::JsonValue& key)
{
    // A missing ease counts as linear; only an unknown name fails.
    const std::optional<Ease> curve = easeNamed(key.get<std::string>("ease", "linear"));
    if (!curve)
        key["ease"].fail("names no curve");
    return *curve;
}

} // namespace curtain::keyframes
