/*
 * Places parts in the tree of bones, slots and child armatures, and works out their transforms.
 * Each change of place goes through moveTo, which makes its checks before it alters anything, so a
 * refused move leaves the tree as it was. Walks upwards cross from a child armature to the slot
 * that shows it, so both the depth limit and the check for cycles span nested armatures.
 */
#include "authoring/bonekit/db_object.h"

#include "authoring/bonekit/armature.h"

#include <stdexcept>

namespace curtain::boneKit {

void DBObject::setArmature(Armature* armature)
{
    if (armature != m_armature)
        moveTo(armature, nullptr);
}

void DBObject::update()
{
    global = combine(combine(origin, offset), tween);
    // Reads the parent's result, so the parent must be updated first.
    if (m_parent)
        global = DBTransform::fromMatrix(CCAffineTransformConcat(global.toMatrix(), m_parent->global.toMatrix()));
}

const DBObject* DBObject::holder() const
{
    if (m_parent)
        return m_parent;
    return m_armature ? m_armature->getHost() : nullptr;
}

int DBObject::depth() const
{
    int count = 0;
    for (const DBObject* above = holder(); above; above = above->holder())
        ++count;
    return count;
}

void DBObject::ensureRoom(int depth, int height)
{
    // A part sits one deeper than its holder: under a holder at depth 254 a single part makes 256
    // and fits, while at 255 it does not.
    if (depth + 1 + height > kMaxDepth)
        throw std::invalid_argument("the parts would nest too deep.");
}

void DBObject::moveTo(Armature* armature, Bone* parent)
{
    const DBObject* newHolder = parent ? static_cast<DBObject*>(parent) : armature ? armature->getHost() : nullptr;
    for (const DBObject* above = newHolder; above; above = above->holder()) {
        if (above == this)
            throw std::invalid_argument("a part cannot be inside itself.");
    }
    if (newHolder)
        ensureRoom(newHolder->depth(), height());

    // These references keep the family alive while the old parent and armature let go of it.
    std::vector<Ref<DBObject>> family;
    collectFamily(family);
    // What has just been taken out can be put back until the end of the frame.
    if (!armature && !parent)
        Ref(this).autorelease();

    if (m_parent)
        std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (parent)
        parent->m_children.emplace_back(this);

    // Even within one armature, so that the family comes after its new parent.
    for (DBObject* member : family) {
        if (member->m_armature)
            member->m_armature->forget(*member);
        member->m_armature = armature;
        if (armature)
            armature->enlist(*member);
    }
    // A loop of its own, because moved() may run scripts, and those must find the whole family in
    // place.
    for (DBObject* member : family)
        member->moved();
}

} // namespace curtain::boneKit
