/*
 * Steps the actions of each target in turn from `update`. A list keeps the entries in order, and a
 * map leads from a target to its place in the list. The callbacks of a turn may call any method
 * here, so a removal during it only leaves a gap, and `tidy` clears up once the turn has passed.
 * Through the members about the current entry, slot and action, a removal tells the running
 * `stepActions` that its action is gone.
 */
#include "stage/action_manager.h"

#include "base/scoped_flag.h"
#include "base/set.h"
#include "stage/action.h"
#include "stage/node.h"

#include <algorithm>

namespace curtain {

namespace {

/// An action added by a step runs in the same update. A chain of such additions goes on in the next update after this
/// many, so that a callback that always runs itself again cannot hold up the frame for ever.
constexpr unsigned kMaxGeneration = 256;

} // namespace

CCActionManager::Entry* CCActionManager::find(const CCObject* target) const
{
    const auto found = m_entryOfTarget.find(target);
    return found == m_entryOfTarget.end() ? nullptr : &*found->second;
}

// `paused` is read only for a new entry. That one goes to the end of the list, so a target first
// added by a step still gets its turn in the same update.
CCActionManager::Entry& CCActionManager::findOrAdd(CCNode* target, bool paused)
{
    const auto [found, isNew] = m_entryOfTarget.try_emplace(target);
    if (isNew)
        found->second = m_entries.insert(m_entries.end(), Entry{target, paused});
    return *found->second;
}

void CCActionManager::addAction(CCAction* action, CCNode* target, bool paused)
{
    if (!action || !target)
        return;
    const Ref<CCAction> heldAction = action;
    const Ref<CCNode> heldTarget = target;
    removeAction(action);

    std::vector<Slot>& slots = findOrAdd(target, paused).slots;
    action->m_slot = static_cast<unsigned>(slots.size());
    slots.push_back({action, m_updateCount, m_currentGeneration + 1});
    action->startWithTarget(target);
}

void CCActionManager::removeAllActions()
{
    std::vector<Ref<CCNode>> targets;
    for (const Entry& entry : m_entries)
        targets.push_back(entry.target);
    for (const CCNode* target : targets)
        removeAllActionsFromTarget(target);
}

void CCActionManager::removeAllActionsFromTarget(const CCObject* target)
{
    Entry* entry = find(target);
    if (!entry)
        return;
    if (entry == m_currentEntry) {
        // The turn goes on at the place it had reached among the actions still there, so that of the actions added
        // after this, only those beyond that place are stepped in this turn.
        const auto reached =
            entry->slots.begin() + static_cast<std::ptrdiff_t>(std::min(m_nextSlot, entry->slots.size()));
        // With slots A, gap, C, D and C being stepped, `m_nextSlot` falls from 3 to 2. It may then
        // exceed the emptied list, hence the clamp for a second removal in this turn.
        m_nextSlot = static_cast<std::size_t>(
            std::count_if(entry->slots.begin(), reached, [](const Slot& slot) { return slot.action; }));
        m_currentAction = nullptr;
    }
    // Released last, because their destructors may call back here.
    const std::vector<Slot> removed = std::exchange(entry->slots, {});
    entry->gaps = 0;
    tidy(*entry);
}

void CCActionManager::removeAction(CCAction* action)
{
    Entry* entry = action ? find(action->getStartNode()) : nullptr;
    // A removed action keeps its old slot number, so the slot must be shown to hold this very
    // action.
    if (entry && action->m_slot < entry->slots.size() && entry->slots[action->m_slot].action == action)
        removeAt(*entry, action->m_slot);
}

void CCActionManager::removeActionByTag(unsigned tag, const CCObject* target)
{
    Entry* entry = find(target);
    if (!entry)
        return;
    for (std::size_t slot = 0; slot < entry->slots.size(); ++slot) {
        const CCAction* action = entry->slots[slot].action;
        if (action && action->getTag() == static_cast<int>(tag) && action->getStartNode() == target) {
            removeAt(*entry, slot);
            return;
        }
    }
}

void CCActionManager::removeAt(Entry& entry, std::size_t slot)
{
    const Ref<CCAction> removed = std::move(entry.slots[slot].action);
    ++entry.gaps;
    // `m_nextSlot` is already one past the action being stepped. Clearing `m_currentAction` keeps
    // `stepActions` from stopping or removing it again.
    if (&entry == m_currentEntry && slot + 1 == m_nextSlot)
        m_currentAction = nullptr;
    tidy(entry);
}

void CCActionManager::tidy(Entry& entry)
{
    // Outside a turn, gaps are closed once they are at least as many as the actions: of 8 slots, 3
    // gaps stay and 4 go. That spreads the cost of renumbering over the removals.
    if (&entry == m_currentEntry || entry.gaps < entry.count())
        return;
    if (entry.count() == 0) {
        // The entry dies in the next line, so the key is taken from this reference, and the target
        // is let go only when list and map agree again.
        const Ref<CCNode> releasedLast = entry.target;
        m_entries.erase(m_entryOfTarget.extract(releasedLast.get()).mapped());
        return;
    }
    std::erase_if(entry.slots, [](const Slot& slot) { return !slot.action; });
    entry.gaps = 0;
    for (unsigned slot = 0; slot < entry.slots.size(); ++slot)
        entry.slots[slot].action->m_slot = slot;
}

CCAction* CCActionManager::getActionByTag(unsigned tag, const CCObject* target) const
{
    const Entry* entry = find(target);
    if (!entry)
        return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action && slot.action->getTag() == static_cast<int>(tag))
            return slot.action;
    }
    return nullptr;
}

unsigned CCActionManager::numberOfRunningActionsInTarget(const CCObject* target) const
{
    const Entry* entry = find(target);
    return entry ? entry->count() : 0;
}

// The flag lives in the entry, so nothing is remembered for a target without actions. A pause
// during the target's own turn takes effect in the next update.
void CCActionManager::pauseTarget(const CCObject* target)
{
    if (Entry* entry = find(target))
        entry->paused = true;
}

void CCActionManager::resumeTarget(const CCObject* target)
{
    if (Entry* entry = find(target))
        entry->paused = false;
}

CCSet* CCActionManager::pauseAllRunningActions()
{
    CCSet* targets = CCSet::create();
    for (Entry& entry : m_entries) {
        // A target paused earlier is left out, so that resuming the set does not wake it.
        if (!std::exchange(entry.paused, true))
            targets->addObject(entry.target);
    }
    return targets;
}

void CCActionManager::resumeTargets(CCSet* targets)
{
    if (!targets)
        return;
    for (const CCObject* target : *targets)
        resumeTarget(target);
}

void CCActionManager::update(float delta)
{
    if (m_updating)
        return;
    const Ref<CCActionManager> self = this;
    const ScopedFlag updating(m_updating);
    ++m_updateCount;

    // The entry whose turn it is cannot be erased, so `next` stays valid whatever the callbacks
    // remove.
    for (auto next = m_entries.begin(); next != m_entries.end();) {
        Entry& entry = *next;
        m_currentEntry = &entry;
        if (!entry.paused)
            stepActions(entry, delta);
        // The next turn starts before this entry goes: the destructor of its target may remove any other.
        m_currentEntry = ++next == m_entries.end() ? nullptr : &*next;
        tidy(entry);
    }
}

void CCActionManager::stepActions(Entry& entry, float delta)
{
    for (m_nextSlot = 0; m_nextSlot < entry.slots.size();) {
        const Slot& slot = entry.slots[m_nextSlot++];
        // An action from before this update counts 0, one that it adds counts 1, and one added by
        // that counts 2. Number 257 waits for the next update, where it counts 0.
        m_currentGeneration = slot.addedInUpdate == m_updateCount ? slot.generation : 0;
        if (!slot.action || m_currentGeneration > kMaxGeneration)
            continue;

        // A step may add actions and so move the slots in memory: `slot` must not be read after
        // it.
        const Ref<CCAction> action = slot.action;
        m_currentAction = action;
        action->step(delta);
        if (!m_currentAction || !action->isDone())
            continue;
        action->stop();
        if (m_currentAction)
            removeAt(entry, m_nextSlot - 1);
    }
}

} // namespace curtain
