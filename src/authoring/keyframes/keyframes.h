#pragma once

// The keyframe sampler of armatures, timelines and the skeletal-animation kit: which two keys a time lies between, and
// how far. Times are in the caller's unit, which is mostly frames.

#include "base/color.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace curtain::keyframes {

/// How a key leads to the next. Scripts pass these numbers; any other is linear.
enum class Ease : int {
    // clang-format off
    Linear,
    SineIn, SineOut, SineInOut,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    ExponentialIn, ExponentialOut, ExponentialInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
    // clang-format on
    /// Keeps the key's value until the next key.
    Hold,
};

/// By the name in a file: "linear", "sineIn", "hold" and so on.
std::optional<Ease> easeNamed(std::string_view name);

/// 0 at the start, whatever the curve. The elastic and back curves overshoot.
float ease(Ease curve, float progress);

inline constexpr int kFramesPerSecond = 60;

/// The frames in that time: finite, never negative, and whole when only the rounding of a float says otherwise, so
/// that a key is reached on time.
double framesIn(double seconds, double framesPerSecond = kFramesPerSecond);

// Between two values; a value of your own gets an overload beside its type. Channels stop at 0 and 255.
inline float mix(float from, float to, float progress)
{
    return from + (to - from) * progress;
}
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress);
ccColor4B mix(const ccColor4B& from, const ccColor4B& to, float progress);

/// Where a time lies. Before the first key and from the last on, both indexes are that key's.
struct Span {
    std::size_t from = 0;
    std::size_t to = 0;
    /// Not eased yet.
    float progress = 0;
};

/// For keys in order of time, of which there is at least one. Of keys with the same time the last counts.
template <class Keys, class TimeOf>
Span locate(const Keys& keys, double time, TimeOf timeOf)
{
    const auto isBefore = [&](double t, const auto& key) { return t < timeOf(key); };
    const auto next =
        static_cast<std::size_t>(std::upper_bound(keys.begin(), keys.end(), time, isBefore) - keys.begin());
    if (next == 0)
        return {};
    if (next == keys.size())
        return {next - 1, next - 1};
    const double start = timeOf(keys[next - 1]);
    return {next - 1, next, static_cast<float>((time - start) / (timeOf(keys[next]) - start))};
}

/// The keys of one value, kept in order of time.
template <class Value>
class Track {
public:
    struct Key {
        double time = 0;
        Value value{};
        Ease ease = Ease::Linear;
    };

    Track() = default;
    /// The times must be numbers; they may come in any order.
    explicit Track(std::vector<Key> keys)
        : m_keys(std::move(keys))
    {
        std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    }

    bool empty() const { return m_keys.empty(); }
    std::span<const Key> keys() const { return m_keys; }
    double lastTime() const { return empty() ? 0 : m_keys.back().time; }

    /// The value at that time, or a default one without keys. A curve that is given stands in for those of the keys.
    Value sample(double time, std::optional<Ease> curve = {}) const
    {
        if (empty())
            return {};
        const Span span = spanAt(time);
        const Key& from = m_keys[span.from];
        return mix(from.value, m_keys[span.to].value, ease(curve.value_or(from.ease), span.progress));
    }

    /// For a value that only steps: the key in force at that time. Null without keys.
    const Key* keyAt(double time) const { return empty() ? nullptr : &m_keys[spanAt(time).from]; }

    /// The keys that a move from one time to a later one passes: those after the first time, up to and at the second.
    std::span<const Key> passed(double after, double upTo) const
    {
        const auto isBefore = [](double time, const Key& key) { return time < key.time; };
        const auto first = std::upper_bound(m_keys.begin(), m_keys.end(), after, isBefore);
        return {first, std::upper_bound(first, m_keys.end(), upTo, isBefore)};
    }

private:
    Span spanAt(double time) const
    {
        return locate(m_keys, time, [](const Key& key) { return key.time; });
    }

    std::vector<Key> m_keys;
};

} // namespace curtain::keyframes
