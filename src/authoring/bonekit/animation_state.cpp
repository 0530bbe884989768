/*
 * Runs one play of an animation: a weight that fades in and out, and a playhead that passes keys.
 * step sends waiting announcements, moves the fade and then the playhead, and answers whether the
 * state has faded out, upon which its animation drops it. What belongs to one play sits in m_run,
 * which fadeIn fills afresh and clearAll empties, so a pooled state carries none of it over. The
 * mix reads the outcome through poseOf and getWeight.
 */
#include "authoring/bonekit/animation_state.h"

#include "authoring/bonekit/armature.h"
#include "base/saturate.h"

#include <cmath>
#include <ranges>

namespace curtain::boneKit {

namespace {

/// A step that spans more plays than this sends the events of only so many.
constexpr double kMostPlaysAnnounced = 16;

// Lies before frame 0, so that a key at the very start counts as passed.
constexpr double kBeforeFirstKey = -1;

/// Never destroyed, like the objects in it.
std::vector<Ref<AnimationState>>& pool()
{
    static auto* states = new std::vector<Ref<AnimationState>>;
    return *states;
}

} // namespace

double usable(double amount)
{
    // At a rate of 1, times and positions go through the same limits as frame counts.
    return keyframes::framesIn(amount, 1);
}

Ref<AnimationState> AnimationState::borrowObject()
{
    if (pool().empty())
        return makeRef<AnimationState>();
    const Ref<AnimationState> state = pool().back();
    pool().pop_back();
    return state;
}

void AnimationState::returnObject(AnimationState& state)
{
    // The pool takes its reference before the animation gives up its own. The count keeps a state
    // that is returned twice from being lent out twice.
    if (std::ranges::count(pool(), &state, &Ref<AnimationState>::get) == 0)
        pool().emplace_back(&state);
    if (state.m_animation)
        state.m_animation->removeState(state);
    state.clearAll();
}

void AnimationState::clear()
{
    pool().clear();
}

void AnimationState::clearAll()
{
    m_run = {};
    m_group.clear();
    m_active = true;
}

float AnimationState::Fade::progress() const
{
    // A fade without length is finished from the start, which also avoids dividing by 0.
    return length > 0 ? static_cast<float>(std::min(usable(elapsed / length), 1.0)) : 1;
}

float AnimationState::getWeight() const
{
    return keyframes::mix(m_run.fade.from, m_run.fade.to, m_run.fade.progress());
}

void AnimationState::fadeIn(Armature& armature, AnimationData& clip, float fadeInTime, float timeScale, int loop,
                            unsigned layer, bool controlsDisplays, bool waits)
{
    // Held first, because resetting m_run may drop the last other reference to this very clip.
    const Ref<AnimationData> held = &clip;
    m_run = {};
    m_run.armature = &armature;
    m_run.clip = held;
    m_run.name = clip.name;
    m_run.frameRate = std::max(clip.frameRate, 1u);
    m_run.length = keyframes::framesIn(clip.duration, m_run.frameRate);
    m_run.fadeInTime = static_cast<float>(usable(fadeInTime));
    m_run.loop = std::max(loop, 0);
    m_run.layer = layer;
    m_run.controlsDisplays = controlsDisplays;
    m_run.playing = true;
    m_run.phase = Phase::FadingIn;
    m_run.fade = {0, 1, m_run.fadeInTime, waits};
    // Waits for the first step instead of going out while the state is still being set up.
    m_run.news = {AnimationEvent::FADE_IN};
    setTimeScale(timeScale);
    updateTimelineStates();
}

void AnimationState::fadeOut(float fadeOutTime, bool freezes)
{
    const double length = usable(fadeOutTime);
    // Only a fade-out that would end sooner replaces one under way: with 0.2 seconds left, a
    // request for 0.5 is ignored.
    if (m_run.phase == Phase::Gone || (isFadingOut() && m_run.fade.length - m_run.fade.elapsed <= length))
        return;
    if (!isFadingOut())
        m_run.news.push_back(AnimationEvent::FADE_OUT);
    // Starts from the present weight, so a state caught halfway through its fade-in goes from 0.5
    // down to 0 without a jump.
    m_run.fade = {getWeight(), 0, length, freezes};
    m_run.phase = Phase::FadingOut;
}

bool AnimationState::advanceTime(float seconds)
{
    const bool gone = step(seconds);
    if (const Ref<Armature> armature = getArmature())
        armature->dispatchEvents();
    return gone;
}

bool AnimationState::step(double seconds)
{
    if (m_run.phase == Phase::Gone)
        return true;
    for (const char* type : std::exchange(m_run.news, {}))
        announce(type);

    seconds = usable(seconds);
    Fade& fade = m_run.fade;
    fade.elapsed += seconds;
    if (m_run.phase == Phase::FadingIn && fade.progress() == 1) {
        m_run.phase = Phase::Steady;
        announce(AnimationEvent::FADE_IN_COMPLETE);
        // The playhead gets only the time left over once the fade is done. With a fade of 0.3
        // seconds, 0.25 elapsed and a step of 0.1, that is 0.05.
        if (std::exchange(fade.holdsPlayhead, false))
            seconds = usable(fade.elapsed - fade.length);
    }
    if (getIsPlaying() && !fade.holdsPlayhead)
        movePlayhead(seconds);
    // Comes after the playhead has moved, so events from the last stretch are queued ahead of
    // FADE_OUT_COMPLETE.
    if (m_run.phase == Phase::FadingOut && fade.progress() == 1) {
        m_run.phase = Phase::Gone;
        m_run.playing = false;
        announce(AnimationEvent::FADE_OUT_COMPLETE);
    }
    return m_run.phase == Phase::Gone;
}

void AnimationState::movePlayhead(double seconds)
{
    // The first move from frame 0 also takes in a key at 0. If setCurrentTime has put the playhead
    // further on, the keys up to there are not announced.
    double after = m_run.started || m_run.frame > 0 ? m_run.frame : kBeforeFirstKey;
    if (!std::exchange(m_run.started, true))
        announce(AnimationEvent::START);

    // With a length of 30 and a loop of 3, moving from 20 by 50 gives 70: two plays are over and
    // the playhead is at 10. Another 25 gives 35, which ends the third play, and the playhead
    // rests at 30. With a loop of 0 it is not complete at any point.
    const double frame = usable(m_run.frame + seconds * m_run.timeScale * m_run.frameRate);
    const double playsLeft = m_run.loop - m_run.loopCount;
    // A clip of no length is a pose: it is over at once, or else holds for ever.
    double plays = m_run.length > 0 ? std::floor(usable(frame / m_run.length)) : m_run.loop;
    m_run.complete = m_run.loop > 0 && plays >= playsLeft;
    if (m_run.complete)
        plays = playsLeft;
    m_run.loopCount = saturate(m_run.loopCount + plays);
    m_run.frame = m_run.complete ? m_run.length : std::min(usable(frame - plays * m_run.length), m_run.length);

    // The first round covers the rest of the current play, and later ones run from before the
    // first key. In the example that is 20 to 30, then a whole play, and after the loop the keys
    // up to 10.
    for (int left = saturate(std::min(plays, kMostPlaysAnnounced)); left > 0; --left) {
        passKeys(std::exchange(after, kBeforeFirstKey), m_run.length);
        announce(m_run.complete && left == 1 ? AnimationEvent::COMPLETE : AnimationEvent::LOOP_COMPLETE);
    }
    if (!m_run.complete)
        passKeys(after, m_run.frame);
}

void AnimationState::passKeys(double after, double upTo)
{
    Armature* armature = getArmature();
    if (!armature)
        return;
    for (const auto& key : m_run.clip->events.passed(after, upTo))
        armature->arriveAtFrame(key.value, nullptr, *this, false);
    for (const auto& [boneName, state] : m_run.timelines) {
        for (const auto& key : state.timeline->frames.passed(after, upTo))
            armature->arriveAtFrame(key.value, &state, *this, false);
    }
}

void AnimationState::setCurrentTime(float seconds)
{
    m_run.frame = std::min(keyframes::framesIn(seconds, m_run.frameRate), m_run.length);
    // The finished play had been counted, so going back from the end takes it off again and lets
    // it finish once more. A clip without length stays complete.
    if (m_run.frame < m_run.length && std::exchange(m_run.complete, false))
        --m_run.loopCount;

    for (const auto& [boneName, state] : m_run.timelines) {
        // Searches backwards for the latest key that names a display, as the keys nearest the
        // playhead need not name one.
        const auto keys = state.timeline->frames.passed(kBeforeFirstKey, m_run.frame) | std::views::reverse;
        const auto last =
            std::ranges::find_if(keys, [](const auto& key) { return key.value.displayIndex.has_value(); });
        if (last != keys.end() && getArmature())
            getArmature()->arriveAtFrame(last->value, &state, *this, true);
    }
}

void AnimationState::announce(const char* type) const
{
    if (Armature* armature = getArmature())
        armature->queueEvent(makeRef<AnimationEvent>(type, m_run.name));
}

std::vector<std::string> AnimationState::familyOf(const std::string& boneName, bool withDescendants) const
{
    std::vector<std::string> names{boneName};
    const Bone* head = withDescendants && getArmature() ? getArmature()->getBone(boneName) : nullptr;
    if (!head)
        return names;
    for (const Bone* bone : getArmature()->bones()) {
        if (head->contains(bone))
            names.push_back(bone->name);
    }
    return names;
}

int AnimationState::getMixingTransform(const std::string& boneName) const
{
    const auto found = m_run.mixings.find(boneName);
    return found == m_run.mixings.end() ? -1 : found->second;
}

void AnimationState::addMixingTransform(const std::string& boneName, int mixing, bool withDescendants)
{
    for (const std::string& name : familyOf(boneName, withDescendants)) {
        if (!name.empty())
            m_run.mixings[name] = mixing;
    }
    updateTimelineStates();
}

void AnimationState::removeMixingTransform(const std::string& boneName, bool withDescendants)
{
    // An empty name clears the whole table, which updateTimelineStates then reads as no
    // restriction.
    if (boneName.empty())
        m_run.mixings.clear();
    for (const std::string& name : familyOf(boneName, withDescendants))
        m_run.mixings.erase(name);
    updateTimelineStates();
}

void AnimationState::updateTimelineStates()
{
    m_run.timelines.clear();
    if (!m_run.clip)
        return;
    for (const auto& [boneName, timeline] : m_run.clip->timelines()) {
        // The first mixing that is added takes the bones without one out of the play, and removing
        // the last brings them back.
        if (m_run.mixings.empty() || m_run.mixings.contains(boneName))
            addTimelineState(boneName);
    }
}

void AnimationState::addTimelineState(const std::string& boneName)
{
    TransformTimeline* timeline = m_run.clip && !boneName.empty() ? m_run.clip->getTimeline(boneName) : nullptr;
    if (!timeline)
        return;
    const int mixing = m_run.mixings.contains(boneName) ? getMixingTransform(boneName) : TimelineState::kMixEverything;
    m_run.timelines[boneName] = {boneName, timeline, mixing};
}

std::optional<Frame> AnimationState::poseOf(const Bone& bone) const
{
    const auto found = m_run.timelines.find(bone.name);
    // No answer differs from a pose at rest: the bone gets no share from this state, and its
    // weight is left to lower layers.
    if (found == m_run.timelines.end())
        return std::nullopt;
    return found->second.timeline->frames.sample(m_run.frame, m_run.clip->curve());
}

bool AnimationState::controlsDisplayOf(const Bone& bone) const
{
    // A state on its way out gives up the displays while it still has a part in the pose.
    return m_run.controlsDisplays && !isFadingOut()
        && (bone.displayController.empty() || bone.displayController == m_run.name);
}

} // namespace curtain::boneKit
