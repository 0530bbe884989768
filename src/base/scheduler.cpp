/*
 * Runs a tick in three walks, over updates, timers and script functions, while callbacks are free
 * to change what is being walked. During a tick, update and script entries are only marked as
 * removed, and sweep erases them afterwards. Timer entries can go at once, except the one whose
 * callbacks are running. Targets of erased entries gather in m_dropped and are released last,
 * because their destructors may call back into the scheduler.
 */
#include "base/scheduler.h"

#include "base/nesting.h"

namespace curtain {

namespace {

unsigned lastScriptEntryID = 0;

} // namespace

void CCScheduler::update(float delta)
{
    if (m_ticking)
        return;
    // A callback may give up the last outside reference to this scheduler, and the members are
    // still needed after the walks.
    const Ref<CCScheduler> self = this;
    delta *= m_timeScale;

    m_ticking = true;
    runUpdates(delta);
    runTimers(delta);
    runScripts(delta);
    m_ticking = false;

    // The order matters: sweep moves more targets into m_dropped, and releaseDropped does nothing
    // until m_ticking is false.
    if (std::exchange(m_needsSweep, false))
        sweep();
    releaseDropped();
}

void CCScheduler::runUpdates(float delta)
{
    for (UpdateList& list : m_updates) {
        // The next entry is fixed before the call, so an update cannot keep its list going by adding to the end.
        for (auto next = list.begin(); next != list.end();) {
            // The reference and the fixed next entry both outlast the call, since a tick erases
            // nothing from these lists and inserting into a multimap moves no entry.
            const UpdateEntry& entry = next++->second;
            if (!entry.paused && !entry.removed)
                entry.target->update(delta);
        }
    }
}

void CCScheduler::runTimers(float delta)
{
    for (auto entry = m_timers.begin(); entry != m_timers.end();) {
        if (!entry->paused)
            runTimersOf(*entry, delta);
        // Steps on before pruning, which may erase this entry. The next one is read only after the
        // callbacks, so they may erase neighbours too.
        pruneTimers(entry++);
    }
}

void CCScheduler::runTimersOf(TimerEntry& entry, float delta)
{
    m_runningTimers = &entry;
    // A callback may add timers or clear them, so nothing of the vector is kept across the call.
    std::vector<MemberTimer>& timers = entry.timers;
    for (std::size_t i = 0; i < timers.size(); ++i) {
        // Copied, because a callback that adds a timer can reallocate the vector while the
        // selector is in use.
        const ScheduleSelector selector = timers[i].selector;
        if (const auto elapsed = selector ? timers[i].clock.update(delta) : std::nullopt)
            selector(*entry.target, *elapsed);
        // The callback may have cleared the vector, so the index is checked again. Nulling the
        // selector instead of erasing keeps later indexes in place.
        if (i < timers.size() && timers[i].clock.isFinished())
            timers[i].selector = nullptr;
    }
    m_runningTimers = nullptr;
}

void CCScheduler::runScripts(float delta)
{
    // Ids fall along this map, so a function scheduled by a callback gets a higher id, lands
    // behind the walk and first runs in the next tick.
    for (auto& [id, entry] : m_scripts) {
        if (entry.paused || entry.removed)
            continue;
        const auto elapsed = entry.clock.update(delta);
        if (elapsed && entry.handler && scriptEngine())
            scriptEngine()->executeSchedule(entry.handler.id(), *elapsed);
    }
}

void CCScheduler::sweep()
{
    for (UpdateList& list : m_updates) {
        for (auto entry = list.begin(); entry != list.end();)
            entry = entry->second.removed ? eraseUpdate(entry) : std::next(entry);
    }
    std::erase_if(m_scripts, [](const auto& entry) { return entry.second.removed; });
}

void CCScheduler::scheduleUpdateForTarget(CCObject* target, int priority, bool paused)
{
    if (!target)
        return;
    // Also revives an entry marked as removed earlier in the tick. The priority argument is then
    // ignored: an update first scheduled at 5 and now at 1 stays at 5.
    if (const auto found = m_updateOf.find(target); found != m_updateOf.end()) {
        UpdateEntry& entry = found->second->second;
        entry.paused = paused;
        entry.removed = false;
        return;
    }
    UpdateList& list = updateList(priority);
    // The hint at the end puts a new entry after those of equal priority, so they run in the order
    // they were scheduled.
    m_updateOf.emplace(target, list.emplace_hint(list.end(), priority, UpdateEntry{target, paused}));
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* target)
{
    const auto found = m_updateOf.find(target);
    if (found == m_updateOf.end())
        return;
    if (m_ticking) {
        // runUpdates may already hold this entry as its next one, so it stays in place until
        // sweep.
        found->second->second.removed = m_needsSweep = true;
        return;
    }
    eraseUpdate(found->second);
    releaseDropped();
}

void CCScheduler::scheduleSelector(ScheduleSelector selector, CCObject* target, float interval, unsigned repeat,
                                   float delay, bool paused)
{
    if (!selector || !target)
        return;
    const auto [found, isNew] = m_timersOf.try_emplace(target);
    if (isNew)
        found->second = m_timers.insert(m_timers.end(), TimerEntry{target, paused});

    std::vector<MemberTimer>& timers = found->second->timers;
    // Removed timers have a null selector and never match, so a callback that unschedules and
    // reschedules itself gets a new timer with its own repeat and delay.
    for (MemberTimer& timer : timers) {
        if (timer.selector == selector)
            return timer.clock.setInterval(interval);
    }
    timers.push_back({selector, CCTimer(interval, repeat, delay)});
}

void CCScheduler::scheduleSelector(ScheduleSelector selector, CCObject* target, float interval, bool paused)
{
    scheduleSelector(selector, target, interval, kCCRepeatForever, 0, paused);
}

void CCScheduler::unscheduleSelector(ScheduleSelector selector, const CCObject* target)
{
    const auto found = m_timersOf.find(target);
    if (found == m_timersOf.end())
        return;
    for (MemberTimer& timer : found->second->timers) {
        if (timer.selector == selector)
            timer.selector = nullptr;
    }
    pruneTimers(found->second);
    releaseDropped();
}

unsigned CCScheduler::scheduleScriptFunc(ScriptHandler handler, float interval, bool paused)
{
    m_scripts.emplace(++lastScriptEntryID, ScriptEntry{std::move(handler), CCTimer(interval), paused});
    return lastScriptEntryID;
}

void CCScheduler::unscheduleScriptEntry(unsigned entryID)
{
    // Only marked, even between ticks. The handler is kept until the next sweep.
    if (const auto found = m_scripts.find(entryID); found != m_scripts.end())
        found->second.removed = m_needsSweep = true;
}

void CCScheduler::unscheduleAllForTarget(const CCObject* target)
{
    const Ref<CCScheduler> self = this; // The target may be all that holds it.
    if (const auto found = m_timersOf.find(target); found != m_timersOf.end()) {
        found->second->timers.clear();
        pruneTimers(found->second);
    }
    unscheduleUpdateForTarget(target);
    // Needed when the target had timers but no update, as the call above then returns before
    // releasing anything.
    releaseDropped();
}

void CCScheduler::unscheduleAllWithMinPriority(int minimum)
{
    for (UpdateList& list : m_updates) {
        // Runs before the timers are cleared, since it looks them up. With a minimum of 10, an
        // update at 5 stays unless its target has a timer.
        for (auto& [priority, entry] : list)
            entry.removed |= priority >= minimum || m_timersOf.contains(entry.target.get());
    }
    for (auto entry = m_timers.begin(); entry != m_timers.end();) {
        entry->timers.clear();
        pruneTimers(entry++);
    }
    for (auto& [id, entry] : m_scripts)
        entry.removed = true;

    if (m_ticking)
        m_needsSweep = true;
    else
        sweep();
    releaseDropped();
}

bool CCScheduler::isTargetPaused(const CCObject* target) const
{
    // The timers' flag wins where the two differ, as they can when scheduled with different paused
    // arguments. An unscheduled target reads as not paused.
    if (const auto found = m_timersOf.find(target); found != m_timersOf.end())
        return found->second->paused;
    const auto found = m_updateOf.find(target);
    return found != m_updateOf.end() && found->second->second.paused;
}

void CCScheduler::setPaused(const CCObject* target, bool paused)
{
    if (const auto found = m_timersOf.find(target); found != m_timersOf.end())
        found->second->paused = paused;
    if (const auto found = m_updateOf.find(target); found != m_updateOf.end())
        found->second->second.paused = paused;
}

CCScheduler::UpdateList::iterator CCScheduler::eraseUpdate(UpdateList::iterator entry)
{
    // The key is erased first, because the move below leaves the entry's target null.
    m_updateOf.erase(entry->second.target.get());
    m_dropped.push_back(std::move(entry->second.target));
    return updateList(entry->first).erase(entry);
}

/// Erases the removed timers, and the entry with the last of them. The running entry waits for the end of its turn.
void CCScheduler::pruneTimers(TimerList::iterator entry)
{
    if (&*entry == m_runningTimers)
        return;
    std::erase_if(entry->timers, [](const MemberTimer& timer) { return !timer.selector; });
    if (!entry->timers.empty())
        return;
    m_timersOf.erase(entry->target.get());
    m_dropped.push_back(std::move(entry->target));
    m_timers.erase(entry);
}

void CCScheduler::releaseDropped()
{
    // The list is taken out before the release, so a destructor that unschedules more adds to a
    // fresh m_dropped.
    if (!m_ticking)
        releaseMembers(std::exchange(m_dropped, {}));
}

} // namespace curtain
