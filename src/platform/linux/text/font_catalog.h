#pragma once

#include "platform/linux/text/handles.h"
#include "platform/text_rasterizer.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace curtain::platform {

/// A font at a size, as layouts take it. Every line is as high, and has its baseline as far down, whatever it holds.
struct SizedFont {
    FontDescription description;
    float lineHeight = 0;
    float baseline = 0;
};

/// The fonts of the bundle and of the system, under the names that scripts give them. The text layer owns the one in
/// use (see TextLayer::catalog).
class FontCatalog {
public:
    /// Reads the fonts of the bundle in that folder, and the system's.
    explicit FontCatalog(const std::string& bundle);
    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

    const std::string& bundle() const { return m_bundle; }

    PangoContext* context() const { return m_context.get(); }

    /// The same for the same font until the catalog is read again. Finding a font and loading it for its metrics
    /// takes longer than measuring a short text, so the last fonts asked for are kept.
    std::shared_ptr<const SizedFont> sized(const Font& font);

    /// Another number each time the catalog is read, for what is kept of measures in its fonts.
    std::uint64_t generation() const { return m_generation; }

    /// For a name longer than kLongestFontName, a number that no other name has, the same until the catalog is read
    /// again or has been given a megabyte of other long names since.
    std::uint64_t numberOf(const std::string& longName);

private:
    FontDescription describe(const Font& font) const;

    std::string m_bundle;
    std::uint64_t m_generation = 0;
    std::map<std::string, FontDescription> m_faces;
    Owned<PangoContext> m_context;
    std::map<std::pair<std::string, float>, std::shared_ptr<const SizedFont>> m_sized;
    std::unordered_map<std::string, std::uint64_t> m_longNames;
    std::size_t m_longNameBytes = 0;
    std::map<std::pair<std::uint64_t, float>, std::shared_ptr<const SizedFont>> m_sizedByNumber;
};

} // namespace curtain::platform
