/*
 * Holds the settings of a container widget and decides when each takes effect. Clipping choices
 * are merely stored, as every drawing reads them afresh. Colours and opacities must also be pushed
 * to the background nodes, so their setters are more than assignments, while calls about the
 * picture's texture go straight to the skin. Placement waits behind m_layoutPending until the
 * children are next sorted.
 */
#pragma once

#include "ui/widgets/skin.h"

namespace curtain {
class CCLayerGradient;
}

namespace curtain::ui {

// JsonValue::as casts a number to an enumeration unchecked, so the order matters wherever a file
// gives one by number: 2 is LinearHorizontal. A value past the last matches no branch of doLayout,
// which then places no child.
enum class LayoutType : int { Absolute, LinearVertical, LinearHorizontal, Relative };
// A value outside these hides the colour layer, just as None does.
enum class BackGroundColorType : int { None, Solid, Gradient };
/// Scissor clipping is cheaper, but does not turn with the layout.
enum class ClippingType : int { Stencil, Scissor };

/// A widget that holds others. It can have a background, clip its children, and place them before it next draws.
class Layout : public Widget {
public:
    static Layout* create() { return makeAutoreleased<Layout>(); }

    Layout();

    std::string getDescription() const override { return "Layout"; }
    WidgetType getWidgetType() const override { return WidgetType::Container; }

    virtual void setLayoutType(LayoutType type);
    // doLayout reads the field and not this getter, so overriding the getter alone changes what is
    // reported, not how children are placed.
    virtual LayoutType getLayoutType() const { return m_layoutType; }
    // Costs next to nothing, and many requests before the next sort lead to one run.
    virtual void requestDoLayout() { m_layoutPending = true; }
    bool isLayoutPending() const { return m_layoutPending; }
    /// Also runs the layout, if that is pending.
    void sortAllChildren() override;

    /// Hears of every child or node that leaves, by whatever road.
    void setRemovalWatcher(std::function<void(CCNode& child)> watcher) { m_removalWatcher = std::move(watcher); }

    // Needs no refresh, because visitContents looks at it on each visit.
    void setClippingEnabled(bool enabled) { m_style.clipping = enabled; }
    bool isClippingEnabled() const { return m_style.clipping; }
    void setClippingType(ClippingType type) { m_style.clippingType = type; }
    ClippingType getClippingType() const { return m_style.clippingType; }

    // The background: a colour, and over it a picture that is stretched to the layout's size.

    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return m_style.colorType; }
    // Seen only with the type Solid, and the pair below only with Gradient. Neither setter changes
    // the type, and both colours are kept when it changes.
    void setBackGroundColor(const ccColor3B& color);
    void setBackGroundColor(const ccColor3B& start, const ccColor3B& end);
    const ccColor3B& getBackGroundColor() const { return m_style.color; }
    const ccColor3B& getBackGroundStartColor() const { return m_style.startColor; }
    const ccColor3B& getBackGroundEndColor() const { return m_style.endColor; }
    void setBackGroundColorOpacity(std::uint8_t opacity);
    // The layout's own value, before it is multiplied by the opacity that the widget is displayed
    // with.
    std::uint8_t getBackGroundColorOpacity() const { return m_style.colorOpacity; }
    void setBackGroundColorVector(const CCPoint& vector);
    const CCPoint& getBackGroundColorVector() const { return m_style.colorVector; }

    // The texture, the cap insets and the scale-9 state live in the skin, which is why
    // copyLayoutProperties copies it apart from the style.
    void setBackGroundImage(const std::string& name, TextureType type) { m_image->load(name, type); }
    void removeBackGroundImage() { m_image->unload(); }
    const CCSize& getBackGroundImageTextureSize() const { return m_image->naturalSize(); }
    void setBackGroundImageScale9Enabled(bool enabled) { m_image->setScale9Enabled(enabled); }
    bool isBackGroundImageScale9Enabled() const { return m_image->isScale9Enabled(); }
    void setBackGroundImageCapInsets(const CCRect& insets) { m_image->setCapInsets(insets); }
    const CCRect& getBackGroundImageCapInsets() const { return m_image->getCapInsets(); }
    // Kept in the style and not just in the skin, because tintParts writes the skin's colour and
    // opacity anew each time.
    void setBackGroundImageColor(const ccColor3B& color);
    const ccColor3B& getBackGroundImageColor() const { return m_style.imageColor; }
    void setBackGroundImageOpacity(std::uint8_t opacity);
    std::uint8_t getBackGroundImageOpacity() const { return m_style.imageOpacity; }

protected:
    // A subclass needs its own version, or its copy is a plain Layout. copyLayoutProperties is
    // there for it to call.
    Ref<Widget> duplicate() const override;
    void copyLayoutProperties(const Layout& model);

    void arrangeParts() override;
    void tintParts() override;
    void sizeChanged() override;
    void childrenChanged() override { m_layoutPending = true; }
    void childRemoved(CCNode& child) override;
    void visitContents() override;

private:
    // Copied in one assignment, so a field added here is duplicated by itself. One added outside
    // needs its own line in copyLayoutProperties.
    struct Style {
        bool clipping = false;
        ClippingType clippingType = ClippingType::Stencil;
        BackGroundColorType colorType = BackGroundColorType::None;
        ccColor3B color = ccWHITE;
        ccColor3B startColor = ccWHITE;
        ccColor3B endColor = ccWHITE;
        std::uint8_t colorOpacity = 255;
        // Points straight down, so the start colour is at the top.
        CCPoint colorVector{0, -1};
        ccColor3B imageColor = ccWHITE;
        std::uint8_t imageOpacity = 255;
    };

    void doLayout();

    LayoutType m_layoutType = LayoutType::Absolute;
    // Starts raised, so the first sort runs the layout without being asked.
    bool m_layoutPending = true;
    Style m_style;
    // Members are made in the order of declaration, so the colour is added before the picture that
    // goes over it.
    Ref<CCLayerGradient> m_colorLayer;
    Ref<Skin> m_image;
    // May be empty, which childRemoved checks. A duplicate does not take it over.
    std::function<void(CCNode& child)> m_removalWatcher;
};

} // namespace curtain::ui
