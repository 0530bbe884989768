#pragma once

// The layouts of the last pieces of text laid out, by everything that a layout is made of, so that a rich text that
// measures one long start after another, each laid out in pieces that the ones before it laid out too, lays each piece
// out once. A layout whose lines no width wrapped is kept for every width that they fit: the guesses of a rich text's
// starts, and a label given a box after it was drawn without one, lay such a text out once.

#include "platform/linux/text/handles.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace curtain::platform {

class KeptLayouts {
public:
    /// A new reference to the layout kept under this key, where it was kept for a width no wider than `width`, or
    /// none. A key holds the context and its serial, which changes with its fonts.
    Owned<PangoLayout> find(const std::string& key, std::int64_t width = 0);

    /// Keeps a reference to a layout, which nothing changes after, for widths from `leastWidth` on, dropping those
    /// used least lately once they are more than kMostKeptLayouts or their keys hold more than kMostKeptLayoutBytes.
    void keep(std::string key, PangoLayout* layout, std::int64_t leastWidth = 0);

    /// Drops them all, as the text layer does before it reads its fonts afresh: a new context may take the place of
    /// one freed.
    void clear();

private:
    struct Kept {
        std::string key;
        Owned<PangoLayout> layout;
        std::int64_t leastWidth = 0;
    };

    void dropLeastUsed();

    /// The most lately used first.
    std::list<Kept> m_kept;
    std::unordered_map<std::string_view, std::list<Kept>::iterator> m_byKey;
    std::size_t m_bytes = 0;
};

} // namespace curtain::platform
