#pragma once

// Owners for the objects of Pango, Cairo and fontconfig.

#include <pango/pangocairo.h>

#include <memory>

namespace curtain::platform {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;
using Canvas = Owned<cairo_t, cairo_destroy>;
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

} // namespace curtain::platform
