#pragma once

#include "base/ref.h"

#include <list>
#include <unordered_map>
#include <vector>

namespace curtain {

class CCAction;
class CCNode;
class CCSet;

/// Holds every running action, with its target, and steps them once a frame: targets in the order of their first
/// action, and each target's actions in the order added. A step may add, remove and pause anything, itself included.
/// Null, and an object that has no actions, are ignored throughout.
class CCActionManager : public CCObject {
public:
    /// Starts the action. `paused` counts only for a target that has no actions yet.
    /// An action has one target, so one that is running already gives up its earlier run.
    void addAction(CCAction* action, CCNode* target, bool paused);

    // Removal does not stop an action.
    void removeAllActions();
    void removeAllActionsFromTarget(const CCObject* target);
    void removeAction(CCAction* action);
    void removeActionByTag(unsigned tag, const CCObject* target);

    CCAction* getActionByTag(unsigned tag, const CCObject* target) const;
    unsigned numberOfRunningActionsInTarget(const CCObject* target) const;

    void pauseTarget(const CCObject* target);
    void resumeTarget(const CCObject* target);

    /// An autoreleased set of the targets that this call paused.
    CCSet* pauseAllRunningActions();
    void resumeTargets(CCSet* targets);

    void update(float delta) override;

private:
    struct Slot {
        /// Null once removed: the gap keeps the places of the others while they are stepped.
        Ref<CCAction> action;
        /// The update that added the action, and the length of the chain of additions in it that led here.
        unsigned addedInUpdate;
        unsigned generation;
    };

    struct Entry {
        Ref<CCNode> target;
        bool paused;
        unsigned gaps = 0;
        std::vector<Slot> slots;

        unsigned count() const { return static_cast<unsigned>(slots.size()) - gaps; }
    };

    Entry* find(const CCObject* target) const;
    Entry& findOrAdd(CCNode* target, bool paused);
    void stepActions(Entry& entry, float delta);
    void removeAt(Entry& entry, std::size_t slot);
    void tidy(Entry& entry);

    std::list<Entry> m_entries;
    std::unordered_map<const CCObject*, std::list<Entry>::iterator> m_entryOfTarget;

    bool m_updating = false;
    unsigned m_updateCount = 0;
    /// The entry whose turn it is. It is left in place, gaps and all, until the turn is over.
    Entry* m_currentEntry = nullptr;
    std::size_t m_nextSlot = 0;
    /// The action being stepped, until it is removed.
    const CCAction* m_currentAction = nullptr;
    unsigned m_currentGeneration = 0;
};

} // namespace curtain
