#pragma once

#include "base/geometry.h"
#include "base/ref.h"

#include <string>
#include <unordered_map>

namespace curtain {

/// One letter of a bitmap font, in pixels.
struct ccBMFontDef {
    CCRect rect;
    std::int16_t xOffset = 0;
    std::int16_t yOffset = 0;
    std::int16_t xAdvance = 0;
};

struct ccBMFontPadding {
    int left = 0, top = 0, right = 0, bottom = 0;
};

/// What a ".fnt" file says of a bitmap font: its picture, where each letter lies in it, and the kerning.
class CCBMFontConfiguration : public CCObject {
public:
    /// The picture's name is taken as relative to `fntFile`. Lines that cannot be read are skipped, and of two lines
    /// about the same thing the later one counts.
    CCBMFontConfiguration(std::string_view description, const std::string& fntFile);

    /// The distance between lines, in pixels.
    int getCommonHeight() const { return m_commonHeight; }
    const ccBMFontPadding& getPadding() const { return m_padding; }
    const std::string& getAtlasName() const { return m_atlasName; }

    /// Null for a letter that the font lacks.
    const ccBMFontDef* findLetter(std::uint32_t id) const;
    int kerningBetween(char16_t first, char16_t second) const;

private:
    void readLine(std::string_view line, const std::string& fntFile);
    void readPadding(std::string_view line);
    void readPage(std::string_view line, const std::string& fntFile);
    void readLetter(std::string_view line);
    void readKerning(std::string_view line);

    int m_commonHeight = 0;
    ccBMFontPadding m_padding;
    std::string m_atlasName;
    std::unordered_map<std::uint32_t, ccBMFontDef> m_letters;
    std::unordered_map<std::uint32_t, int> m_kerning;
};

/// Each name is read once, and kept until the next purge. Null when the file cannot be read.
CCBMFontConfiguration* loadFontConfiguration(const std::string& fntFile);
void purgeFontConfigurations();

} // namespace curtain
