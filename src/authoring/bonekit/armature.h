#pragma once

#include "authoring/bonekit/animation.h"
#include "authoring/bonekit/bone.h"
#include "authoring/bonekit/events.h"
#include "authoring/bonekit/slot.h"

namespace curtain::boneKit {

/// A jointed figure: it holds its bones, its slots and its animation, and shows the slots' displays inside its own.
/// What it refuses, such as removing a part of another armature, throws std::invalid_argument.
class Armature : public CCObject, public EventDispatcher {
public:
    /// A bone, and how deep it lies.
    struct RankedBone {
        int depth;
        Ref<Bone> bone;
    };

    /// Without a display, or with a bare one, it moves unseen.
    explicit Armature(Object* display);

    Object* getDisplay() const;
    CCNode* getDisplayNode() const;
    Animation& getAnimation() const { return *m_animation; }

    /// The slot that has this armature among its displays, and that slot's armature.
    Slot* getHost() const { return m_host; }
    void setHost(Slot* host) { m_host = host; }
    Armature* getOuterArmature() const { return m_host ? m_host->getArmature() : nullptr; }

    /// The longest chain of parts.
    int height() const;

    /// Lets go of all parts, animations and listeners.
    void dispose();

    /// Moves the animation on, poses the parts, advances the child armatures that are shown, and sends the events.
    void advanceTime(float seconds);
    /// Poses the parts now, rather than when time next advances.
    void invalidUpdate();

    // The empty name and the null display find nothing.
    Slot* getSlot(const std::string& slotName) const;
    Slot* getSlotByDisplay(const Object* display) const;
    Bone* getBone(const std::string& boneName) const;
    Bone* getBoneByDisplay(const Object* display) const;
    const std::vector<Ref<Bone>>& bones() const { return m_bones; }
    const std::vector<Ref<Slot>>& slots() const { return m_slots; }

    /// Under the bone of that name, or at the top level for the empty name.
    void addChild(DBObject& part, const std::string& parentName);
    /// A part that is in the armature already stays where it is.
    void addDBObject(DBObject& part) { part.setArmature(this); }

    // A part takes its descendants along. An unknown name removes nothing.
    void removeDBObject(DBObject& part);
    void removeSlotByName(const std::string& slotName);
    void removeBoneByName(const std::string& boneName);

    /// Bones are always in an order that has parents first; this one goes by depth.
    void sortBoneList();
    static bool sortBone(const RankedBone& a, const RankedBone& b) { return a.depth < b.depth; }

    /// Slots of one z-order keep their order.
    void updateSlotsZOrder();
    void invalidateSlotsZOrder() { m_slotsSorted = false; }
    static bool sortSlot(const Slot& a, const Slot& b) { return a.getZOrder() < b.getZOrder(); }

    /// Does what a key asks for. It is a bone's key when there is a timeline, and sends no event when it was skipped.
    void arriveAtFrame(const Frame& frame, const TimelineState* timeline, AnimationState& state, bool skipped);

    std::string name;

private:
    friend class DBObject;

    void enlist(DBObject& part);
    void forget(const DBObject& part);
    std::vector<Ref<DBObject>> topLevelParts() const;

    Ref<Object> m_display;
    Ref<CCNode> m_displayNode;
    Ref<Animation> m_animation;
    Weak<Slot> m_host;
    std::vector<Ref<Bone>> m_bones;
    std::vector<Ref<Slot>> m_slots;
    /// Parts that are neither.
    std::vector<Ref<DBObject>> m_others;
    bool m_slotsSorted = true;
};

} // namespace curtain::boneKit
