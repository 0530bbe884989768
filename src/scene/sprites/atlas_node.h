#pragma once

#include "gfx/quad.h"
#include "stage/node.h"
#include "stage/protocols.h"

namespace curtain {

class CCTexture2D;
class CCTextureAtlas;

/// Draws equally sized items of one texture with one call, all in the node's colour. A subclass fills the quads.
class CCAtlasNode : public CCNode, public CCTextureProtocol {
public:
    static CCAtlasNode* create(const std::string& tileFile, unsigned tileWidth, unsigned tileHeight,
                               unsigned itemsToRender);

    /// False without a texture, and for a tile without width or height.
    bool initWithTileFile(const std::string& tileFile, unsigned tileWidth, unsigned tileHeight, unsigned itemsToRender);
    bool initWithTexture(CCTexture2D* texture, unsigned tileWidth, unsigned tileHeight, unsigned itemsToRender);

    /// Makes the tile size count in pixels of the texture rather than in points. Set it before initialising.
    void setIgnoreContentScaleFactor(bool ignore) { m_ignoreContentScaleFactor = ignore; }

    /// Zero when a tile is larger than the texture.
    int getItemsPerRow() const { return m_itemsPerRow; }
    int getItemsPerColumn() const { return m_itemsPerColumn; }

    virtual void updateAtlasValues() {}

    /// Null before initialisation.
    virtual CCTextureAtlas* getTextureAtlas() const;
    virtual void setTextureAtlas(CCTextureAtlas* atlas);
    virtual unsigned getQuadsToDraw() const { return m_quadsToDraw; }
    virtual void setQuadsToDraw(unsigned count) { m_quadsToDraw = count; }

    /// Null is ignored. A premultiplied texture leaves the blend function as it is.
    void setTexture(CCTexture2D* texture) override;
    CCTexture2D* getTexture() const override;

    void setBlendFunc(const ccBlendFunc& blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() const override { return m_blendFunc; }

    // With a premultiplied texture, the node's own colour is the one that was set times the opacity.
    void setColor(const ccColor3B& color) override;
    const ccColor3B& getColor() const override;
    void setOpacity(std::uint8_t opacity) override;
    void setOpacityModifyRGB(bool modify) override;

    void draw() override;

protected:
    /// The quad that shows an item in a cell. Items count row by row from the texture's top left corner, and cells from
    /// the node's origin. Without a whole item to a row, the quad is empty.
    ccTexturedQuad itemQuad(unsigned item, float column, float row) const;

    unsigned m_itemWidth = 0;
    unsigned m_itemHeight = 0;

private:
    Ref<CCTextureAtlas> m_textureAtlas;
    int m_itemsPerRow = 0;
    int m_itemsPerColumn = 0;
    unsigned m_quadsToDraw = 0;
    bool m_ignoreContentScaleFactor = false;
    ccColor3B m_plainColor = ccWHITE;
    ccBlendFunc m_blendFunc;
    GLint m_colorLocation = -1;
};

} // namespace curtain
