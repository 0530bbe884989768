#pragma once

#include "authoring/bonekit/animation_data.h"
#include "authoring/bonekit/db_object.h"

#include <array>

namespace curtain::boneKit {

class Object;
class Slot;

/// A joint. Its place passes to all its children; its colour and visibility only to its own slots.
class Bone : public DBObject {
public:
    /// The first of the bone's own slots, which is the one that its displays and the keys' display indexes mean.
    Slot* getSlot() const;

    Armature* getChildArmature() const;
    Object* getDisplay() const;
    /// A bone without a slot gets one of its own name.
    void setDisplay(Object* display);

    void setVisible(bool visible) override;
    void dispose() override;
    int height() const override;

    /// Whether the part is a descendant.
    bool contains(const DBObject* part) const;
    void addChild(DBObject& child);
    /// The child leaves the armature too.
    void removeChild(DBObject& child);

    /// Tints the bone on top of its animation: each channel, from 0 to 255, is multiplied and then offset.
    /// A colour that has not changed is the plain one again.
    void updateColor(float alphaOffset, float redOffset, float greenOffset, float blueOffset, float alphaMultiplier,
                     float redMultiplier, float greenMultiplier, float blueMultiplier, bool changed);

    /// The colour that a slot of the given colour has on this bone.
    ccColor4B tint(const ccColor4B& color) const;

    /// For the animation.
    void setPose(const Frame& pose);

    /// The one animation whose keys may change the bone's display; empty for any.
    std::string displayController;

private:
    friend class DBObject;

    struct Channel {
        float multiplier = 1;
        float offset = 0;
    };

    void collectFamily(std::vector<Ref<DBObject>>& family) override;
    std::vector<Slot*> slots() const;

    std::vector<Ref<DBObject>> m_children;
    ccColor4B m_poseColor = kNoTint;
    /// Red, green, blue and alpha.
    std::array<Channel, 4> m_channels{};
};

} // namespace curtain::boneKit
