#pragma once

#include "authoring/armatures/armature_data.h"
#include "base/array.h"
#include "stage/node.h"

namespace curtain {

class CCArmature;
class CCBone;

enum class DisplayKind { Skin, Armature, Node, None };

/// One entry of a bone's display list.
class CCDecorativeDisplay : public CCObject {
public:
    explicit CCDecorativeDisplay(CCNode* display)
        : m_display(display)
    {
    }

    /// Null for a display that could not be made.
    CCNode* getDisplay() const { return m_display; }

private:
    Ref<CCNode> m_display;
};

/// The things that a bone can show, one at a time. While this is the bone's manager they are all children of the bone,
/// and all but the current one are invisible; so changing the display runs no listener.
class CCDisplayManager : public CCObject {
public:
    /// Null without a bone. The bone shows nothing of it until CCBone::setDisplayManager.
    static CCDisplayManager* create(CCBone* bone);
    bool init(CCBone* bone);

    /// Replaces the display at the index, or else goes to the end of the list. A node leaves the parent that it has;
    /// one that contains the bone is refused.
    void addDisplay(CCNode* display, int index);
    void addDisplay(const CCDisplayData* data, int index);
    /// The later displays move up.
    void removeDisplay(int index);
    CCArray* getDecorativeDisplayList() const { return m_displays; }

    /// A negative index shows nothing, and one past the end changes nothing. After a forced change, keyframes leave the
    /// display alone until one that is not forced.
    void changeDisplayWithIndex(int index, bool force);
    bool isForced() const { return m_forced; }
    int getCurrentDisplayIndex() const { return m_index; }

    /// What is shown, or null.
    CCNode* getDisplayRenderNode() const { return m_shown; }
    DisplayKind getDisplayRenderNodeType() const;
    /// What is shown, if that is an armature and really a child of the bone: following these never leads in a circle.
    CCArmature* nestedArmature() const;

    void setVisible(bool visible);
    bool isVisible() const { return m_visible; }

    // Of what is shown, and zero when there is nothing. The box and the point are in the armature's space.
    CCSize getContentSize() const { return m_shown ? m_shown->getContentSize() : CCSizeZero; }
    CCPoint getAnchorPoint() const { return m_shown ? m_shown->getAnchorPoint() : CCPointZero; }
    CCPoint getAnchorPointInPoints() const { return m_shown ? m_shown->getAnchorPointInPoints() : CCPointZero; }
    CCRect getBoundingBox() const;
    /// False while the display is invisible.
    bool containPoint(const CCPoint& point) const;

    /// The nodes of the list.
    std::vector<Ref<CCNode>> displays() const;

private:
    friend class CCBone;

    CCNode* displayAt(int index) const;
    CCBone* host() const;
    void attach(CCNode& display);
    void detach(CCNode* display);
    void show(int index);
    CCAffineTransform shownToArmature() const;

    Weak<CCBone> m_bone;
    Ref<CCArray> m_displays = makeRef<CCArray>();
    Ref<CCNode> m_shown;
    int m_index = -1;
    bool m_forced = false;
    bool m_visible = true;
};

} // namespace curtain
