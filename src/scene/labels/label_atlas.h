#pragma once

#include "scene/sprites/atlas_node.h"

namespace curtain {

/// Shows a text with a character map: a picture of equally sized items for consecutive codes. Each byte is one item.
class CCLabelAtlas : public CCAtlasNode, public CCLabelProtocol {
public:
    // Null when a file cannot be read, or when an item is wider than the picture.
    static CCLabelAtlas* create(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                                unsigned itemHeight, unsigned firstChar);
    static CCLabelAtlas* create(const std::string& text, const std::string& propertyListFile);

    bool initWithString(const std::string& text, const std::string& charMapFile, unsigned itemWidth,
                        unsigned itemHeight, unsigned firstChar);
    bool initWithString(const std::string& text, CCTexture2D* texture, unsigned itemWidth, unsigned itemHeight,
                        unsigned firstChar);
    /// The list gives "textureFilename", relative to itself, "itemWidth" and "itemHeight" in pixels, and "firstChar".
    bool initWithString(const std::string& text, const std::string& propertyListFile);

    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_text; }

    void updateAtlasValues() override;

private:
    std::string m_text;
    unsigned m_firstChar = 0;
};

} // namespace curtain
