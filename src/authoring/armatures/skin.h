#pragma once

#include "authoring/armatures/base_data.h"
#include "authoring/armatures/skin_painter.h"
#include "scene/sprites/sprite.h"

namespace curtain {

class CCBone;

/// A sprite that a bone shows, and that is drawn together with the other skins of its armature. Anywhere else it is a
/// plain sprite.
class CCSkin : public CCSprite, public ArmaturePart {
public:
    // Null when the file or the frame cannot be had.
    static CCSkin* create();
    static CCSkin* create(const std::string& file);
    static CCSkin* createWithSpriteFrameName(const std::string& name);

    using CCSprite::initWithFile;
    bool initWithFile(const std::string& file) override;
    bool initWithSpriteFrameName(const std::string& name) override;

    /// The name of the file or the frame.
    const std::string& getDisplayName() const { return m_displayName; }

    /// Places and tints the skin in its bone's space.
    void setSkinData(const Pose& data);
    /// What was last set.
    const CCBaseData& getSkinData() const { return *m_skinData; }

    /// A bone sets this when it is given the skin. A skin without a parent is placed in the world by its bone.
    void setBone(CCBone* bone);
    CCBone* getBone() const { return m_bone; }

    CCAffineTransform nodeToWorldTransform() override;
    /// From a space whose origin is the anchor point.
    CCAffineTransform nodeToWorldTransformAR();

    /// Brings the bone's transform up to date now, rather than when it is next needed.
    void updateArmatureTransform();
    void updateTransform() override;

private:
    void paint(SkinPainter& painter, const PaintState& state) override;

    std::string m_displayName;
    Ref<CCBaseData> m_skinData = makeRef<CCBaseData>();
    Weak<CCBone> m_bone;
};

} // namespace curtain
