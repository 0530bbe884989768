#pragma once

// The easing curves. Each maps a progress from 0 to 1 to an eased progress; the elastic and back curves overshoot.

namespace curtain::easing {

float powerIn(float t, float rate);
float powerOut(float t, float rate);
float powerInOut(float t, float rate);

/// Ends at 0.999, and the in-out curve runs from 0.0005 to 0.9995: animations were authored against these values.
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

inline constexpr float kDefaultPeriod = 0.3f;

/// A period of 0 stands for the default, which for the in-out curve is half as long again.
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);

float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);

float backIn(float t);
float backOut(float t);
float backInOut(float t);

} // namespace curtain::easing
