#pragma once

// Counts what the text layer hands Pango, so that a test bounds the work of a text rather than its seconds, which
// depend on the machine and its load.

#include "platform/linux/text/handles.h"
#include "platform/linux/text/text_layer.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace curtain::platform {

inline std::ostream& operator<<(std::ostream& out, const LayoutWork& work)
{
    return out << work.layouts << " layouts of " << work.bytes << " bytes";
}

} // namespace curtain::platform

namespace curtain::test {

/// The layouts made, and their bytes of text, while `work` runs; those found kept count for nothing.
inline platform::LayoutWork layoutWorkOf(const auto& work)
{
    const platform::LayoutWork before = platform::layoutWork();
    work();
    const platform::LayoutWork& after = platform::layoutWork();
    return {after.layouts - before.layouts, after.bytes - before.bytes};
}

/// The most bytes that Pango shapes at once in the layout: the items of its text, with its font and attributes. The
/// shaper takes time quadratic in a long item in some fonts, and shapes a line's items again at each place where the
/// line may wrap.
inline std::size_t longestShapedItem(PangoLayout* layout)
{
    const char* const text = pango_layout_get_text(layout);
    PangoAttrList* const attributes = pango_attr_list_copy(pango_layout_get_attributes(layout));
    pango_attr_list_insert_before(attributes, pango_attr_font_desc_new(pango_layout_get_font_description(layout)));
    GList* const items =
        pango_itemize(pango_layout_get_context(layout), text, 0, int(std::strlen(text)), attributes, nullptr);
    std::size_t longest = 0;
    for (GList* item = items; item; item = item->next) {
        longest = std::max(longest, std::size_t(static_cast<PangoItem*>(item->data)->length));
        pango_item_free(static_cast<PangoItem*>(item->data));
    }
    g_list_free(items);
    pango_attr_list_unref(attributes);
    return longest;
}

} // namespace curtain::test
