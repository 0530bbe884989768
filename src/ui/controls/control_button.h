#pragma once

#include "ui/controls/control.h"

namespace curtain {

class CCDictionary;
class CCScale9Sprite;
class CCSpriteFrame;
class CCString;

/// A push button: a title over a stretchable background. Each state may have a title, a title colour, a label and a
/// background of its own, and shows those of the Normal state where it has none.
class CCControlButton : public CCControl {
public:
    static CCControlButton* create();
    /// Null unless the node is a label. The background may be null.
    static CCControlButton* create(CCNode* label, CCScale9Sprite* background);
    static CCControlButton* create(const std::string& title, const std::string& fontName, float fontSize);
    static CCControlButton* create(CCScale9Sprite* background);

    bool init() override;
    bool initWithLabelAndBackground(CCNode* label, CCScale9Sprite* background);
    bool initWithTitle(const std::string& title, const std::string& fontName, float fontSize);
    bool initWithBackground(CCScale9Sprite* background);

    // What is shown now. Any of the objects may be null.

    CCString* getCurrentTitle() const;
    const ccColor3B& getCurrentTitleColor() const { return m_currentTitleColor; }
    CCNode* getTitleLabel() const { return m_titleLabel; }
    CCScale9Sprite* getBackgroundSprite() const;
    // These last until the next layout, which takes the parts of the state again. Neither joins the tree.
    void setTitleLabel(CCNode* label) { m_titleLabel = label; }
    void setBackgroundSprite(CCScale9Sprite* sprite);

    // Size

    /// On, the background is the title plus the margins. Off, it has its own preferred size.
    void setAdjustBackgroundImage(bool adjust);
    bool doesAdjustBackgroundImage() const { return m_adjustsBackground; }

    /// The zero size turns adjusting on. Any other turns it off, and goes to every background; a side of zero there
    /// follows the title.
    void setPreferredSize(const CCSize& size);
    const CCSize& getPreferredSize() const { return m_preferredSize; }

    void setMargins(int horizontal, int vertical);
    int getVerticalMargin() const { return m_verticalMargin; }
    /// The horizontal margin.
    int getHorizontalOrigin() const { return m_horizontalMargin; }

    void setLabelAnchorPoint(const CCPoint& anchor);
    const CCPoint& getLabelAnchorPoint() const { return m_labelAnchorPoint; }

    void setZoomOnTouchDown(bool zoom) { m_zoomsOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomsOnTouchDown; }

    bool isPushed() const { return m_pushed; }

    // By state

    /// Null takes the state's own title away.
    void setTitleForState(CCString* title, CCControlState state);
    CCString* getTitleForState(CCControlState state) const;
    void setTitleColorForState(const ccColor3B& color, CCControlState state);
    ccColor3B getTitleColorForState(CCControlState state) const;

    /// What is no label, or has another parent, is logged and changes nothing.
    void setTitleLabelForState(CCNode* label, CCControlState state);
    CCNode* getTitleLabelForState(CCControlState state) const;

    // The font setters make a new label. The getters answer nothing, or 0, for a label of the other kind.
    void setTitleTTFForState(const std::string& fontName, CCControlState state);
    std::string getTitleTTFForState(CCControlState state) const;
    void setTitleTTFSizeForState(float size, CCControlState state);
    float getTitleTTFSizeForState(CCControlState state) const;
    void setTitleBMFontForState(const std::string& fntFile, CCControlState state);
    std::string getTitleBMFontForState(CCControlState state) const;

    /// Null, or a sprite that has another parent, is logged and changes nothing.
    void setBackgroundSpriteForState(CCScale9Sprite* sprite, CCControlState state);
    void setBackgroundSpriteFrameForState(CCSpriteFrame* frame, CCControlState state);
    CCScale9Sprite* getBackgroundSpriteForState(CCControlState state) const;

    // The tables by state, keyed by the states' values: titles (CCString), title colours (CCColor3bObject), title
    // labels and backgrounds (CCScale9Sprite). A getter gives a copy. A setter puts the table's entries in place of the
    // old ones, null for none, as the setters by state would take them; the labels and backgrounds join the button and
    // those left out leave it, and the button is laid out again when what its state shows has changed.

    CCDictionary* getTitleTable() const;
    void setTitleTable(CCDictionary* titles);
    CCDictionary* getTitleColorTable() const;
    void setTitleColorTable(CCDictionary* colors);
    CCDictionary* getTitleLabelTable() const;
    void setTitleLabelTable(CCDictionary* labels);
    CCDictionary* getBackgroundSpriteTable() const;
    void setBackgroundSpriteTable(CCDictionary* sprites);

    // The control

    /// Also sets the state, to Highlighted or Normal, even while the button is disabled.
    void setHighlighted(bool highlighted) override;
    void relayout() override;

    // The backgrounds take these as their own, besides inheriting them.
    void setColor(const ccColor3B& color) override;
    void setOpacity(std::uint8_t opacity) override;

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

private:
    template <class Value>
    using ByState = std::map<CCControlState, Value>;

    template <class Part>
    bool installPart(ByState<Ref<Part>>& parts, Part* part, CCControlState state, int zOrder);
    template <class Part>
    void installParts(ByState<Ref<Part>>& parts, ByState<Ref<Part>> taken, int zOrder);
    bool mayTake(const CCNode* part) const;
    void takePart(CCNode* part, int zOrder);
    template <class Shown, class Change>
    void relayoutIfChanges(Shown shown, Change change);
    void sizeBackgrounds();
    std::string titleText(CCControlState state) const;
    void relayoutIfIn(CCControlState state);
    void chooseParts();
    CCSize backgroundSize(const CCSize& titleSize) const;
    void centerParts();
    void showParts(bool visible);
    void setPushed(bool pushed);

    ByState<Ref<CCString>> m_titles;
    ByState<ccColor3B> m_titleColors;
    ByState<Ref<CCNode>> m_labels;
    ByState<Ref<CCScale9Sprite>> m_backgrounds;

    Ref<CCString> m_currentTitle;
    ccColor3B m_currentTitleColor = ccWHITE;
    Ref<CCNode> m_titleLabel;
    Ref<CCScale9Sprite> m_background;

    CCSize m_preferredSize;
    CCPoint m_labelAnchorPoint{0.5f, 0.5f};
    int m_horizontalMargin = 8;
    int m_verticalMargin = 2;
    bool m_adjustsBackground = true;
    bool m_zoomsOnTouchDown = false;
    bool m_pushed = false;
    bool m_initialized = false;
};

} // namespace curtain
