/*
 * Implements the joint of a figure, which passes calls on to what hangs from it. Disposal, height
 * and family gathering recurse through all children, whereas colour and visibility stop at the
 * bone's own slots. The animation leaves a pose with setPose, and updateColor adds a second tint
 * on top; tint combines the two for a slot's colour.
 */
#include "authoring/bonekit/bone.h"

#include "authoring/bonekit/slot.h"
#include "base/saturate.h"

#include <cmath>
#include <stdexcept>

namespace curtain::boneKit {

std::vector<Slot*> Bone::slots() const
{
    std::vector<Slot*> found;
    for (DBObject* child : m_children) {
        if (auto* slot = dynamic_cast<Slot*>(child))
            found.push_back(slot);
    }
    return found;
}

Slot* Bone::getSlot() const
{
    const std::vector<Slot*> own = slots();
    // First means first among the children, so sorting the armature's slots by z-order does not
    // change which one this is.
    return own.empty() ? nullptr : own.front();
}

Armature* Bone::getChildArmature() const
{
    const Slot* slot = getSlot();
    return slot ? slot->getChildArmature() : nullptr;
}

Object* Bone::getDisplay() const
{
    const Slot* slot = getSlot();
    return slot ? slot->getDisplay() : nullptr;
}

void Bone::setDisplay(Object* display)
{
    Ref<Slot> slot = getSlot();
    if (!slot && !display)
        return;
    if (!slot) {
        slot = makeRef<Slot>();
        slot->name = name;
        // The new slot joins the bone, and with it the armature, before it is given its display.
        addChild(*slot);
    }
    slot->setDisplay(display);
}

void Bone::setVisible(bool visible)
{
    DBObject::setVisible(visible);
    for (Slot* slot : slots())
        slot->updateVisible(visible);
}

void Bone::dispose()
{
    DBObject::dispose();
    // Walks a copy, because a child that is disposed of may take itself off m_children.
    for (DBObject* child : std::vector(m_children))
        child->dispose();
}

int Bone::height() const
{
    int below = 0;
    for (const DBObject* child : m_children)
        below = std::max(below, child->height());
    return below + 1;
}

void Bone::collectFamily(std::vector<Ref<DBObject>>& family)
{
    // The bone enters ahead of its children, so a family always lists parents first.
    DBObject::collectFamily(family);
    for (DBObject* child : m_children)
        child->collectFamily(family);
}

bool Bone::contains(const DBObject* part) const
{
    // The walk starts at the parent, so a bone does not contain itself, and null is in nothing.
    for (const Bone* above = part ? part->getParent() : nullptr; above; above = above->getParent()) {
        if (above == this)
            return true;
    }
    return false;
}

void Bone::addChild(DBObject& child)
{
    child.moveTo(getArmature(), this);
}

void Bone::removeChild(DBObject& child)
{
    if (child.getParent() != this)
        throw std::invalid_argument("the part is no child of this bone.");
    child.moveTo(nullptr, nullptr);
}

void Bone::updateColor(float alphaOffset, float redOffset, float greenOffset, float blueOffset, float alphaMultiplier,
                       float redMultiplier, float greenMultiplier, float blueMultiplier, bool changed)
{
    // The reset to multiplier 1 and offset 0 comes first, so an unchanged colour ignores the other
    // arguments.
    m_channels = {};
    if (changed) {
        m_channels = {{{redMultiplier, redOffset},
                       {greenMultiplier, greenOffset},
                       {blueMultiplier, blueOffset},
                       {alphaMultiplier, alphaOffset}}};
    }
    for (Slot* slot : slots())
        slot->update();
}

ccColor4B Bone::tint(const ccColor4B& color) const
{
    const auto apply = [](const Channel& channel, float own, float posed) {
        // For example, own 200, posed 128, multiplier 0.5 and offset 10 give 200 * 128 / 255 * 0.5
        // + 10, about 60.2, which rounds to 60. Large multipliers or offsets can leave the byte
        // range, hence the saturation.
        return saturate<std::uint8_t>(std::round(own * posed / 255 * channel.multiplier + channel.offset));
    };
    return {apply(m_channels[0], color.r, m_poseColor.r), apply(m_channels[1], color.g, m_poseColor.g),
            apply(m_channels[2], color.b, m_poseColor.b), apply(m_channels[3], color.a, m_poseColor.a)};
}

void Bone::setPose(const Frame& pose)
{
    // This only stores the pose; it shows once the bone and its slots are updated.
    tween = pose.transform;
    m_poseColor = pose.color;
}

} // namespace curtain::boneKit
