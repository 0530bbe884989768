#pragma once

#include "authoring/bonekit/db_transform.h"
#include "base/ref.h"

#include <string>
#include <vector>

namespace curtain::boneKit {

class Armature;
class Bone;

/// A part of an armature: the base of bones and slots. Its armature and its parent bone hold it.
/// A change that cannot be made, such as one that would put a part inside itself, throws std::invalid_argument.
class DBObject : public CCObject {
public:
    /// Parts are walked by recursion, so they may nest no deeper than this, those of child armatures included.
    static constexpr int kMaxDepth = 256;

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool getVisible() const { return m_visible; }

    Armature* getArmature() const { return m_armature; }
    /// Leaves its parent for the top level of another armature, or of none, and takes its descendants along.
    void setArmature(Armature* armature);

    Bone* getParent() const { return m_parent; }

    /// Leaves its armature and its parent, and lets go of what it holds.
    virtual void dispose() { moveTo(nullptr, nullptr); }

    /// Works out `global` from the other three transforms and the parent's.
    virtual void update();
    using CCObject::update;

    /// How many parts this one is inside of.
    int depth() const;
    /// The longest chain of parts that starts with this one.
    virtual int height() const { return 1; }

    std::string name;
    /// In the armature's space.
    DBTransform global;
    /// In the parent's space the part is at these three combined: its place at rest, whatever scripts add to that, and
    /// what the animation adds.
    DBTransform origin;
    DBTransform offset;
    DBTransform tween;

protected:
    /// The one way to change places. A parent must be in that armature.
    void moveTo(Armature* armature, Bone* parent);

    /// Adds this part and its descendants, parents first.
    virtual void collectFamily(std::vector<Ref<DBObject>>& family) { family.emplace_back(this); }

    /// Called once the whole family has moved. It may run scripts.
    virtual void moved() { update(); }

    /// The parent, or else the slot that shows the armature.
    const DBObject* holder() const;

    /// Throws unless a chain of that height may hang from a part at that depth.
    static void ensureRoom(int depth, int height);

private:
    friend class Armature;
    friend class Bone;

    bool m_visible = true;
    Weak<Armature> m_armature;
    Weak<Bone> m_parent;
};

} // namespace curtain::boneKit
