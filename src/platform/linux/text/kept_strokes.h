#pragma once

// Strokes of glyph outlines from pictures kept from one text to the next. Cairo strokes a line's whole path at once,
// scanning each row of pixels either at fifteen heights or, where no edge of the path starts, ends or crosses another
// on the row, as a whole; its time grows with the outline's edges on every row, and nothing of it is kept. A plain
// label draws glyphs from pictures that Cairo keeps; so a stroke does here: each glyph is stroked alone, once, both as
// Cairo scans it alone and with every row at fifteen heights, and a probe beside it tells how Cairo scanned each row.
// A line is then the sum of its glyphs' pictures, each row as the whole line would have been scanned: at fifteen
// heights wherever any of its glyphs was. Glyphs whose strokes share a pixel are stroked together, since there their
// union is not the sum. The sum rounds each picture's coverage on its own, so a pixel that two pictures share may be
// one off the whole stroke in each channel; every other pixel is as Cairo draws it. Main thread only.

#include "platform/linux/text/handles.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace curtain::platform {

/// The pictures of strokes, by glyphs, fonts, positions within a pixel and width; the least recently used go first
/// once they pass a bound in bytes.
class KeptStrokes {
public:
    struct Picture;

    /// Null where none is kept by that key.
    std::shared_ptr<const Picture> find(const std::string& key);
    /// Keeps only pictures of up to a sixteenth of the bound.
    void keep(const std::string& key, std::shared_ptr<const Picture> picture);

    void clear();

    /// Pictures made since the layer was made or cleared: tests count work by it.
    std::size_t made() const { return m_made; }
    std::size_t bytes() const { return m_bytes; }

    /// Counts a picture made, kept or not.
    void countMade() { ++m_made; }

    /// The probe that tells how Cairo scans the rows of a picture of so many rows, as Cairo draws it alone, scanned
    /// whole and at fifteen heights; beside a picture, it starts `left` from the picture's right edge.
    struct Probe {
        double left = 0;
        int columns = 0;
        std::vector<std::uint8_t> whole;
        std::vector<std::uint8_t> finely;
    };
    const Probe& probe(int rows, double width);

private:
    static constexpr std::size_t kMostProbes = 256;
    struct ProbeKey {
        std::size_t operator()(const std::pair<int, double>& key) const
        {
            return std::hash<double>()(key.second) * 31 + std::hash<int>()(key.first);
        }
    };
    std::unordered_map<std::pair<int, double>, Probe, ProbeKey> m_probes;

    using Entry = std::pair<std::string, std::shared_ptr<const Picture>>;

    std::list<Entry> m_order;
    std::unordered_map<std::string, std::list<Entry>::iterator> m_byKey;
    std::size_t m_bytes = 0;
    std::size_t m_made = 0;
};

/// A line's stroke, ready to be drawn from kept pictures; made before any line is drawn, so that a text whose lines
/// all can be is not weighed for Cairo's time.
class StrokeFromPictures {
public:
    /// Empty where the line holds what kept pictures cannot draw as strokeFromKeptPictures says, or where the
    /// pictures that it lacks would take more of Cairo's work than is left, in the terms of the text layer's estimate
    /// of a stroke; what they take is taken from it. The target is the surface that it will be drawn on, as it is now.
    static std::optional<StrokeFromPictures> of(cairo_surface_t* target, PangoLayoutLine* line, double x, double y,
                                                double width, KeptStrokes& kept, double& workLeft);
    StrokeFromPictures(StrokeFromPictures&&) noexcept;
    ~StrokeFromPictures();

    void draw(cairo_surface_t* target, std::uint32_t pixel) const;

private:
    struct Line;
    explicit StrokeFromPictures(std::unique_ptr<Line> line);
    std::unique_ptr<Line> m_line;
};

/// Strokes `line`, whose origin is at (x, y), onto `target`, an image surface of premultiplied ARGB, in `pixel` (as
/// opaquePixelOf gives it) with round joins, as cairo_stroke of the line's whole path would. False, having drawn
/// nothing, where the line holds what kept pictures cannot draw so (boxes of unknown glyphs, colour glyphs, lines under
/// the text, strokes that pass the surface's right or bottom edge, strokes too wide to keep); the caller then strokes
/// it whole.
bool strokeFromKeptPictures(cairo_surface_t* target, PangoLayoutLine* line, double x, double y, double width,
                            std::uint32_t pixel, KeptStrokes& kept);

/// The pixel that Cairo fills with an opaque colour, as it keeps it in an image surface.
std::uint32_t opaquePixelOf(double red, double green, double blue);

} // namespace curtain::platform
