/*
 * Keeps the parts of a figure in three lists, for bones, slots and the rest, and drives them as
 * time passes. advanceTime steps the animation, which leaves poses on the bones and queues events
 * through arriveAtFrame; invalidUpdate then places the parts, and the queued events go out last.
 * Membership is changed from the part's side: adding and removing here end in a call on the part,
 * while enlist and forget merely keep the lists. Slots are sorted lazily, behind a flag.
 */
#include "authoring/bonekit/armature.h"

#include "authoring/bonekit/displays.h"

#include <stdexcept>

namespace curtain::boneKit {

namespace {

template <class Part>
Part* named(const std::vector<Ref<Part>>& parts, const std::string& name)
{
    // The first match wins when names repeat. The test for the empty name below keeps parts
    // without a name from being found by it.
    const auto found = std::ranges::find_if(parts, [&](const Part* part) { return part->name == name; });
    return name.empty() || found == parts.end() ? nullptr : found->get();
}

} // namespace

Armature::Armature(Object* display)
    : m_display(display)
    , m_displayNode(display ? display->getNode() : nullptr)
    , m_animation(makeRef<Animation>(this))
{
}

Object* Armature::getDisplay() const
{
    return m_display;
}

CCNode* Armature::getDisplayNode() const
{
    return m_displayNode;
}

std::vector<Ref<DBObject>> Armature::topLevelParts() const
{
    std::vector<Ref<DBObject>> parts = m_others;
    parts.insert(parts.end(), m_bones.begin(), m_bones.end());
    parts.insert(parts.end(), m_slots.begin(), m_slots.end());
    // Parts with a parent are dropped because their bone reaches them: height and dispose recurse
    // through the children, so listing them here too would visit them twice.
    std::erase_if(parts, [](const DBObject* part) { return part->getParent() != nullptr; });
    return parts;
}

int Armature::height() const
{
    int tallest = 0;
    for (const DBObject* part : topLevelParts())
        tallest = std::max(tallest, part->height());
    return tallest;
}

void Armature::dispose()
{
    // Holds the armature until the end, since letting go of listeners and parts may drop the last
    // outside reference to it.
    const Ref<Armature> self = this;
    removeAllEventListeners();
    m_animation->dispose();
    for (DBObject* part : topLevelParts())
        part->dispose();
}

void Armature::advanceTime(float seconds)
{
    const Ref<Armature> self = this;
    m_animation->step(seconds);
    // The poses must be in place before any listener runs, so that it sees the figure as it stands
    // at the new time.
    invalidUpdate();

    // Gathered first, since their listeners may change anything.
    std::vector<Ref<Armature>> children;
    for (const Slot* slot : m_slots) {
        if (Armature* child = slot->getChildArmature())
            children.emplace_back(child);
    }
    for (Armature* child : children)
        child->advanceTime(seconds);
    // Child armatures have sent their own events by now, so a listener on this one hears after
    // theirs.
    dispatchEvents();
}

void Armature::invalidUpdate()
{
    // Bones go first and in list order, parents before children, because a part's place builds on
    // its parent's. Slots come last, after the sort has given them their ranks.
    for (Bone* bone : m_bones)
        bone->update();
    for (DBObject* part : m_others)
        part->update();
    if (!m_slotsSorted)
        updateSlotsZOrder();
    for (Slot* slot : m_slots)
        slot->update();
}

Slot* Armature::getSlot(const std::string& slotName) const
{
    return named(m_slots, slotName);
}

Slot* Armature::getSlotByDisplay(const Object* display) const
{
    const auto found = std::ranges::find_if(m_slots, [&](const Slot* slot) { return slot->getDisplay() == display; });
    return !display || found == m_slots.end() ? nullptr : found->get();
}

Bone* Armature::getBone(const std::string& boneName) const
{
    return named(m_bones, boneName);
}

Bone* Armature::getBoneByDisplay(const Object* display) const
{
    const Slot* slot = getSlotByDisplay(display);
    return slot ? slot->getParent() : nullptr;
}

void Armature::addChild(DBObject& part, const std::string& parentName)
{
    Bone* parent = getBone(parentName);
    // Only a name that was given and not found is refused, and that happens before the part is
    // touched. The empty name leaves the parent null, which means the top level.
    if (!parent && !parentName.empty())
        throw std::invalid_argument("the armature has no bone of that name.");
    part.moveTo(this, parent);
}

void Armature::removeDBObject(DBObject& part)
{
    if (part.getArmature() != this)
        throw std::invalid_argument("the part is not in this armature.");
    part.setArmature(nullptr);
}

void Armature::removeSlotByName(const std::string& slotName)
{
    if (Slot* slot = getSlot(slotName))
        removeDBObject(*slot);
}

void Armature::removeBoneByName(const std::string& boneName)
{
    if (Bone* bone = getBone(boneName))
        removeDBObject(*bone);
}

void Armature::enlist(DBObject& part)
{
    if (auto* bone = dynamic_cast<Bone*>(&part)) {
        // Appending keeps parents first as long as a parent is enlisted before its children, the
        // order in which Bone::collectFamily lists them.
        m_bones.emplace_back(bone);
    } else if (auto* slot = dynamic_cast<Slot*>(&part)) {
        m_slots.emplace_back(slot);
        invalidateSlotsZOrder();
    } else {
        m_others.emplace_back(&part);
    }
}

void Armature::forget(const DBObject& part)
{
    std::erase(m_bones, &part);
    std::erase(m_slots, &part);
    std::erase(m_others, &part);
}

void Armature::sortBoneList()
{
    std::vector<RankedBone> ranked;
    for (Bone* bone : m_bones)
        ranked.push_back({bone->depth(), bone});
    // Depths are read once, before sorting, and bones of equal depth keep their order. The ranked
    // copies hold references, so no bone is lost while the list is overwritten.
    std::ranges::stable_sort(ranked, sortBone);
    std::ranges::transform(ranked, m_bones.begin(), &RankedBone::bone);
}

void Armature::updateSlotsZOrder()
{
    m_slotsSorted = true;
    // Stability decides ties: z-orders 5, 0, 5 give the ranks 1, 0, 2.
    std::ranges::stable_sort(m_slots, [](const Slot* a, const Slot* b) { return sortSlot(*a, *b); });
    int rank = 0;
    for (Slot* slot : m_slots)
        slot->setRank(rank++);
}

void Armature::arriveAtFrame(const Frame& frame, const TimelineState* timeline, AnimationState& state, bool skipped)
{
    // A skipped key loses its event but may still switch the display, so that a jump of the
    // playhead ends with the right one showing.
    const bool announces = !skipped && !frame.event.empty();
    if (!announces && !frame.displayIndex)
        return;
    Bone* bone = timeline ? getBone(timeline->boneName) : nullptr;
    if (timeline && (!bone || timeline->mixing < TimelineState::kMixEverything))
        return;

    // Without a timeline there is no bone, so a display index on such a key has no effect.
    if (Slot* slot = bone && frame.displayIndex && state.controlsDisplayOf(*bone) ? bone->getSlot() : nullptr)
        slot->changeDisplay(*frame.displayIndex);
    if (!announces)
        return;
    const auto event = makeRef<FrameEvent>(bone ? FrameEvent::BONE_FRAME_EVENT : FrameEvent::ANIMATION_FRAME_EVENT);
    event->frameLabel = frame.event;
    event->bone = bone;
    event->armature = this;
    event->animationState = &state;
    queueEvent(event);
}

} // namespace curtain::boneKit
