/*
 * Computes a curve from decibels to display levels once, so that a lookup is one multiplication
 * and one table access.
 */
#include "audio/voice/meter_table.h"

#include "base/saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace curtain {

namespace {

double amplitudeOf(double decibels)
{
    return std::pow(10, 0.05 * decibels);
}

} // namespace

MeterTable::MeterTable(float minDecibels, std::size_t size, float root)
    : m_minDecibels(minDecibels)
{
    if (minDecibels >= 0) {
        std::fputs("MeterTable inMinDecibels must be negative", stdout);
        return;
    }
    // The step is negative, and index 0 stands for 0 dB. From -80 dB with 400 entries it is about
    // -0.2005 dB, so the factor is -4.9875 and -80 dB lands on index 399, the last.
    const double resolution = minDecibels / (static_cast<double>(size) - 1);
    const double minAmplitude = amplitudeOf(minDecibels);
    m_scaleFactor = static_cast<float>(1 / resolution);
    for (std::size_t index = 0; index < size; ++index) {
        const double share = (amplitudeOf(static_cast<double>(index) * resolution) - minAmplitude) / (1 - minAmplitude);
        // Rounding can take the last share just below 0, which has no root.
        m_table.push_back(static_cast<float>(std::pow(std::max(share, 0.0), 1 / root)));
    }
}

float MeterTable::levelForDecibels(float decibels) const
{
    if (decibels >= 0)
        return 1;
    const auto index = saturate<std::size_t>(decibels * m_scaleFactor);
    // A table left empty by the constructor fails the size test and gives 0.
    return decibels >= m_minDecibels && index < m_table.size() ? m_table[index] : 0;
}

} // namespace curtain
