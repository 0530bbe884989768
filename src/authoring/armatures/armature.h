#pragma once

#include "authoring/armatures/armature_animation.h"
#include "authoring/armatures/bone.h"
#include "base/dictionary.h"
#include "gfx/texture_atlas.h"
#include "stage/protocols.h"

namespace curtain {

class CCBatchNode;

/// A jointed figure: bones that show skins, and the animation that moves them. The origin of its own space is that of
/// the bones. It updates itself while it is running, except as the display of a bone, which then does that.
class CCArmature : public CCNode, public CCBlendProtocol, public ArmaturePart {
public:
    /// Builds the armature of that name in the data manager; the empty name gives one without bones. Null, and a log
    /// line, for an unknown name and for an armature that contains itself.
    static CCArmature* create(const std::string& name = "", CCBone* parentBone = nullptr);

    CCArmature();

    bool init() override { return init(""); }
    bool init(const std::string& name, CCBone* parentBone = nullptr);

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    float getVersion() const { return m_version; }
    void setVersion(float version) { m_version = version; }
    CCArmatureData* getArmatureData() const { return m_data; }
    /// The bones stay as they are; an animation that is made afterwards has the movements of this data.
    void setArmatureData(CCArmatureData* data) { m_data = data; }

    CCArmatureAnimation* getAnimation() const { return m_animation; }
    /// Null is ignored.
    void setAnimation(CCArmatureAnimation* animation);
    void update(float delta) override;

    // Bones. With a parent name that is not known, a bone is a top bone.

    /// A bone whose name is taken, or that has a parent node, is logged and refused.
    void addBone(CCBone* bone, const std::string& parentName);
    void changeBoneParent(CCBone* bone, const std::string& parentName);
    /// With recursion its descendants go too; without, its children move up to its parent.
    void removeBone(CCBone* bone, bool recursion);
    CCBone* getBone(const std::string& name) const { return m_bones->get<CCBone>(name); }
    CCDictionary* getBoneDic() const { return m_bones; }

    /// Calls with the name and the bone. The call must not add or remove bones.
    template <class Call>
    void forEachBone(Call call) const
    {
        for (const CCDictElement& entry : *m_bones) {
            if (auto* bone = dynamic_cast<CCBone*>(entry.getObject()))
                call(entry.getStrKey(), *bone);
        }
    }

    /// The bone that shows this armature.
    CCBone* getParentBone() const { return m_parentBone; }
    void setParentBone(CCBone* bone);

    // Geometry

    /// The topmost bone whose display is at that point of the armature's space.
    CCBone* getBoneAtPoint(float x, float y);
    /// Around the visible displays as they are now: in the armature's space, and in its parent's.
    CCRect displayBounds() const;
    CCRect boundingBox() override;
    CCRect getCascadeBoundingBox() override;

    /// Fits the content size to the displays, and puts the anchor point on the origin of the bones.
    void updateOffsetPoint();
    CCAffineTransform nodeToParentTransform() override;
    /// Whether the armature has been moved since the last update.
    bool getArmatureTransformDirty() const { return m_moved; }

    // Drawing. The armature's program draws all its skins, unless a batch node's does.

    /// Until one is set, each skin is blended as suits its texture.
    void setBlendFunc(const ccBlendFunc& blendFunc) override { m_blendFunc = blendFunc; }
    ccBlendFunc getBlendFunc() const override { return m_blendFunc.value_or(kCCBlendFuncPremultiplied); }

    CCBatchNode* getBatchNode() const { return m_batchNode; }
    /// Also points the skins at the atlases that they will now fill.
    void setBatchNode(CCBatchNode* batchNode);
    /// That of the outermost armature's batch node, or else that armature's own.
    CCTextureAtlas* getTexureAtlasWithTexture(CCTexture2D* texture);
    /// The atlas of the first skin, unless another has been set since the batch node last changed.
    CCTextureAtlas* getTextureAtlas() const { return m_textureAtlas; }
    void setTextureAtlas(CCTextureAtlas* atlas) { m_textureAtlas = atlas; }

    /// Draws the children too.
    void draw() override;
    void onEnter() override;
    void onExit() override;

protected:
    void visitContents() override { draw(); }
    void markTransformDirty() override;

private:
    void paint(SkinPainter& painter, const PaintState& state) override;
    bool hasBone(const CCBone* bone) const;
    void forget(CCBone& bone);
    void assignAtlases();
    CCArmature* outerArmature() const;

    std::string m_name;
    float m_version = 0;
    Ref<CCArmatureData> m_data;
    Ref<CCArmatureAnimation> m_animation;
    Ref<CCDictionary> m_bones = makeRef<CCDictionary>();
    Weak<CCBone> m_parentBone;

    /// From the lower left corner of the content to the origin of the bones.
    CCPoint m_offsetPoint;
    bool m_moved = true;

    std::optional<ccBlendFunc> m_blendFunc;
    Weak<CCBatchNode> m_batchNode;
    AtlasSet m_atlases;
    Ref<CCTextureAtlas> m_textureAtlas;
};

} // namespace curtain
