#pragma once

#include "base/ref.h"

#include <chipmunk/chipmunk.h>

#include <deque>
#include <functional>

namespace curtain {

/// Owns Chipmunk's space. Everything in the space holds it, so it outlives its world when a script keeps a body.
/// The library calls scripts in mid-step and while it removes a shape, and allows no change to the space then.
/// So every change, freeing included, goes through `change`.
class PhysicsSpace : public CCObject {
public:
    using Change = std::function<void(cpSpace*)>;

    PhysicsSpace();
    PhysicsSpace(const PhysicsSpace&) = delete;
    ~PhysicsSpace() override;

    cpSpace* get() const { return m_space; }

    /// Whether a change is under way.
    bool isBusy() const { return !m_changes.empty(); }

    /// Makes the change at once, or else after those before it.
    void change(Change change);

    /// Comes after each call to a script. Nearly every setter wakes its body, and when that happens while the library
    /// is looking for collisions, it links the body's old contacts in twice and aborts. So such bodies are put back
    /// to sleep, and woken as a change of their own.
    void postponeWaking();

private:
    cpSpace* m_space;
    std::deque<Change> m_changes;
};

} // namespace curtain
