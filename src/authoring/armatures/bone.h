#pragma once

#include "authoring/armatures/display_manager.h"
#include "authoring/armatures/skin_painter.h"
#include "authoring/armatures/tween.h"

namespace curtain {

class CCArmature;

/// One joint of an armature. As a node it is a child of the armature, which orders all bones by their z-order; it is
/// placed by its parent bone instead. Its pose is its rest, changed by the keyframes and then by its own position,
/// rotation and scale, which are left to scripts and actions.
class CCBone : public CCNode, public ArmaturePart {
public:
    /// A chain of bones may be no longer than this.
    static constexpr unsigned kMaxChain = 256;

    static CCBone* create(const std::string& name = "");

    CCBone();
    ~CCBone() override;

    bool init() override { return init(""); }
    bool init(const std::string& name);
    /// Takes the name, the rest pose and the displays.
    void loadData(const BoneData& data);

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    CCArmature* getArmature() const { return m_armature; }
    void setArmature(CCArmature* armature);

    // The skeleton. A loop, and a chain that is too long, are refused.

    void addChildBone(CCBone* child);
    /// Null makes this a top bone.
    void setParentBone(CCBone* parent);
    CCBone* getParentBone() const { return m_parentBone; }
    const std::vector<Ref<CCBone>>& childBones() const { return m_childBones; }

    /// With recursion, the child's own descendants are taken apart too.
    void removeChildBone(CCBone* child, bool recursion);
    /// From the parent bone; without the flag, from the parent node.
    void removeFromParent(bool recursion);
    using CCNode::removeFromParent;

    // What is shown; see CCDisplayManager

    CCDisplayManager* getDisplayManager() const { return m_displayManager; }
    /// Null, and the manager of another bone, are ignored.
    void setDisplayManager(CCDisplayManager* manager);

    void addDisplay(CCNode* display, int index) { m_displayManager->addDisplay(display, index); }
    void addDisplay(const CCDisplayData* data, int index) { m_displayManager->addDisplay(data, index); }
    void removeDisplay(int index) { m_displayManager->removeDisplay(index); }
    void changeDisplayWithIndex(int index, bool force) { m_displayManager->changeDisplayWithIndex(index, force); }
    CCNode* getDisplayRenderNode() const { return m_displayManager->getDisplayRenderNode(); }
    DisplayKind getDisplayRenderNodeType() const { return m_displayManager->getDisplayRenderNodeType(); }

    /// The display, if that is an armature.
    CCArmature* getChildArmature() const;
    /// Shows the armature in place of the current display. Null removes a child armature that is shown.
    void setChildArmature(CCArmature* armature);

    // Movement

    CCTween* getTween() const { return m_tween; }
    /// On, the bone stays in the pose that it has, and raises no frame events.
    void setIgnoreMovementBoneData(bool ignore) { m_ignoreMovement = ignore; }
    bool getIgnoreMovementBoneData() const { return m_ignoreMovement; }

    /// For the tween: how the bone differs from its rest. The display changes only when the index does.
    void showKeyframe(const Pose& pose, int zOrder, std::optional<int> displayIndex);
    const Pose& getKeyframePose() const { return m_keyframePose; }

    /// Brings the transform up to date, and advances the child armature.
    void update(float delta) override;

    // Transforms are worked out when they are asked for, so they are never behind.

    CCAffineTransform nodeToArmatureTransform();
    CCAffineTransform nodeToParentTransform() override { return nodeToArmatureTransform(); }
    bool isTransformDirty() const { return m_transformDirty; }
    /// False works the transform out now.
    void setTransformDirty(bool dirty);

    /// The bone in its armature's space, with its displayed colour. The record is refreshed by this call and by
    /// updates.
    CCBaseData* getWorldInfo();

    // The keyframes' tint and z-order come on top of what is set here.

    void updateDisplayedColor(const ccColor3B& parentColor) override;
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
    /// Passes the colour and the opacity on to the displays.
    void updateColor();
    void setZOrder(int zOrder) override;
    void updateZOrder();

protected:
    void markTransformDirty() override;
    void childAdded(CCNode& child) override;

private:
    friend class CCDisplayManager;

    void paint(SkinPainter& painter, const PaintState& state) override;
    void adoptDisplay(CCNode& display);
    void dropDisplay(CCNode* display);
    bool canHangFrom(const CCBone& parent) const;
    unsigned chainLength() const;
    Pose localPose() const;

    std::string m_name;
    Weak<CCArmature> m_armature;
    Weak<CCBone> m_parentBone;
    std::vector<Ref<CCBone>> m_childBones;
    Ref<CCDisplayManager> m_displayManager;
    Ref<CCTween> m_tween;
    Ref<CCBaseData> m_worldInfo;
    bool m_ignoreMovement = false;

    Pose m_restPose;
    int m_restZOrder = 0;
    std::optional<int> m_restDisplay;
    Pose m_keyframePose;
    int m_keyframeZOrder = 0;
    std::optional<int> m_keyframeDisplay;
};

} // namespace curtain
