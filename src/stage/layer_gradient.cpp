/*
 * Each setter stores its value and has updateColor() work out all four corner colours again; the
 * inherited draw() then lets GL blend between them. A corner's share of the end colour depends on
 * how far it lies along the vector.
 */
#include "stage/layer_gradient.h"

namespace curtain {

namespace {

constexpr float kSqrt2 = std::numbers::sqrt2_v<float>;

ccColor4F mix(const ccColor4F& from, const ccColor4F& to, float share)
{
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

} // namespace

CCLayerGradient* CCLayerGradient::create()
{
    return createWith(&CCLayerGradient::init);
}

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end)
{
    return createWith<CCLayerGradient>([&](CCLayerGradient& layer) { return layer.initWithColor(start, end); });
}

CCLayerGradient* CCLayerGradient::create(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
{
    return createWith<CCLayerGradient>([&](CCLayerGradient& layer) { return layer.initWithColor(start, end, vector); });
}

bool CCLayerGradient::init()
{
    return initWithColor({0, 0, 0, 255}, {0, 0, 0, 255});
}

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end)
{
    return initWithColor(start, end, {0, -1});
}

bool CCLayerGradient::initWithColor(const ccColor4B& start, const ccColor4B& end, const CCPoint& vector)
{
    // The base initialiser at the end already calls updateColor(), so these fields have to be
    // filled before it.
    m_endColor = {end.r, end.g, end.b};
    m_startOpacity = start.a;
    m_endOpacity = end.a;
    m_vector = vector;
    m_compressedInterpolation = true;
    // The layer's own opacity starts at 255. Passing start.a would count it twice, since
    // updateColor() multiplies the start opacity by the layer's.
    return CCLayerColor::initWithColor({start.r, start.g, start.b, 255});
}

void CCLayerGradient::setEndColor(const ccColor3B& color)
{
    m_endColor = color;
    updateColor();
}

void CCLayerGradient::setStartOpacity(std::uint8_t opacity)
{
    m_startOpacity = opacity;
    updateColor();
}

void CCLayerGradient::setEndOpacity(std::uint8_t opacity)
{
    m_endOpacity = opacity;
    updateColor();
}

void CCLayerGradient::setVector(const CCPoint& vector)
{
    m_vector = vector;
    updateColor();
}

void CCLayerGradient::setCompressedInterpolation(bool compressed)
{
    m_compressedInterpolation = compressed;
    updateColor();
}

void CCLayerGradient::updateColor()
{
    // Fills the corners with the layer's colour and opacity, which is all a zero vector shows; the
    // start opacity plays no part then. Returning early also avoids normalizing a vector without
    // length.
    CCLayerColor::updateColor();
    if (m_vector.getLength() == 0)
        return;
    CCPoint direction = m_vector.normalize();
    // Stretches the direction until |x| + |y| is the square root of 2. Downwards, (0, -1) becomes
    // (0, -1.414), and the shares are 0 at the top and 1 at the bottom. Unstretched they would be
    // 0.146 and 0.854. An exact diagonal has that sum already and stays as it is.
    if (m_compressedInterpolation)
        direction = direction * (kSqrt2 / (std::abs(direction.x) + std::abs(direction.y)));

    const auto shade = [&](const ccColor3B& color, std::uint8_t opacity) {
        ccColor4F shaded = ccc4FFromccc4B({color.r, color.g, color.b, opacity});
        // A start opacity of 51 under a layer opacity of 51 gives 0.2 * 0.2 = 0.04.
        shaded.a *= m_displayedOpacity / 255.f;
        return shaded;
    };
    const ccColor4F start = shade(m_displayedColor, m_startOpacity);
    const ccColor4F end = shade(m_endColor, m_endOpacity);

    // In the order of m_cornerColors, on a square that ignores the layer's real proportions. The
    // dot product stays within plus or minus the square root of 2, which the formula maps to 0 to
    // 1.
    constexpr CCPoint kCorners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (std::size_t i = 0; i < m_cornerColors.size(); ++i)
        m_cornerColors[i] = mix(start, end, (kSqrt2 + direction.dot(kCorners[i])) / (2 * kSqrt2));
}

} // namespace curtain
