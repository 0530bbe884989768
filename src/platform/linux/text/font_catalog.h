#pragma once

#include "platform/linux/text/handles.h"
#include "platform/text_rasterizer.h"

#include <map>

namespace curtain::platform {

/// The fonts of the bundle and of the system, under the names that scripts give them.
class FontCatalog {
public:
    /// Reads the bundle's fonts on first use, and again when the bundle is another one.
    static FontCatalog& shared();

    PangoContext* context() const { return m_context.get(); }
    FontDescription describe(const Font& font) const;

private:
    explicit FontCatalog(const std::string& bundle);

    std::string m_bundle;
    std::map<std::string, FontDescription> m_faces;
    Owned<PangoContext> m_context;
};

} // namespace curtain::platform
