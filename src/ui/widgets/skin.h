#pragma once

#include "ui/widgets/widget.h"

namespace curtain {
class CCScale9Sprite;
class CCSprite;
class CCTexture2D;
} // namespace curtain

namespace curtain::ui {

/// The part of a widget that shows a picture. The picture fills the content size, stretched evenly or as nine slices.
class Skin : public CCNode {
public:
    Skin();

    /// An empty name, and a picture that cannot be had, change nothing.
    void load(const std::string& name, TextureType type);
    void unload();
    bool isEmpty() const;
    /// Zero without a picture.
    const CCSize& naturalSize() const { return m_picture.size; }
    /// Shows another part of the texture.
    void setTextureRect(const CCRect& rect);

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_scale9Enabled; }
    void setCapInsets(const CCRect& insets);
    const CCRect& getCapInsets() const { return m_capInsets; }

    /// How much of the width is filled, from the left. An even picture is cut off there, and nine slices are narrowed.
    void setFilledFraction(float fraction);

    void copyFrom(const Skin& model);
    CCNode* renderer() const;

    void setContentSize(const CCSize& size) override;

private:
    struct Picture {
        Ref<CCTexture2D> texture;
        CCRect rect;
        bool rotated = false;
        /// The size before trimming, and where in that the rectangle lies.
        CCSize size;
        CCPoint corner;
    };

    void rebuild();
    void stretchSprite();
    void stretchSlices();
    void stretch();

    Picture m_picture;
    bool m_scale9Enabled = false;
    CCRect m_capInsets;
    float m_filledFraction = 1;
    Ref<CCSprite> m_sprite;
    /// Made when first needed.
    Ref<CCScale9Sprite> m_slices;
};

/// The normal, the pressed and the disabled picture of one thing.
class StateSkins {
public:
    /// Adds the three to the node.
    explicit StateSkins(CCNode& parent);

    auto begin() const { return m_skins.begin(); }
    auto end() const { return m_skins.end(); }
    Skin& operator[](Look look) const { return *m_skins[static_cast<std::size_t>(look)]; }

    void load(const std::string& normal, const std::string& pressed, const std::string& disabled, TextureType type);

    /// The normal picture stands in for one that is missing.
    Skin& skinFor(Look look) const { return (*this)[(*this)[look].isEmpty() ? Look::Normal : look]; }
    /// Hides the other two.
    Skin& show(Look look) const;

    void copyFrom(const StateSkins& model);

private:
    std::array<Ref<Skin>, 3> m_skins;
};

} // namespace curtain::ui
