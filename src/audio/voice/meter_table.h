#pragma once

#include <vector>

namespace curtain {

/// Turns a level in decibels into a value for display, from 0 at `minDecibels` to 1 at 0 dB: the root of the amplitude.
class MeterTable {
public:
    /// `minDecibels` has to be negative; otherwise every level below 0 dB reads as 0.
    MeterTable(float minDecibels, std::size_t size, float root);

    float levelForDecibels(float decibels) const;

private:
    float m_minDecibels;
    float m_scaleFactor = 0;
    std::vector<float> m_table;
};

} // namespace curtain
