#pragma once

#include <deque>
#include <vector>

namespace curtain {

class CCObject;

/// References that are to be dropped later. An object autoreleased twice stands in it twice.
class CCAutoreleasePool {
public:
    /// Takes over the caller's reference.
    void addObject(CCObject* object);

    /// Gives one of the pool's references to the caller. False when it has none to that object.
    bool removeObject(CCObject* object);

    /// Releases every object, newest first.
    void clear();

private:
    std::vector<CCObject*> m_objects;
};

/// The stack of pools. The director pops it after every frame; the bottom pool is only ever emptied.
class CCAutoreleasePoolManager {
public:
    static CCAutoreleasePoolManager* sharedManager();

    /// Empties and drops every pool.
    static void purgeManager();

    void push();
    void pop();

    /// Empties every pool and leaves them on the stack.
    void finalize();

    void addObject(CCObject* object);
    bool removeObject(CCObject* object);

private:
    std::deque<CCAutoreleasePool> m_pools;
};

} // namespace curtain
