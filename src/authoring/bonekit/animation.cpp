/*
 * Starts animations as states, decides which running ones they push out, and mixes the rest into
 * one pose for each bone. gotoAndPlay adds a state and poses the bones at once; step then moves
 * the states on, drops those that have faded out, and poses again. m_states runs from oldest to
 * newest and m_layers from highest to lowest, and poseOf relies on that order of layers. Stepping
 * only queues events, and advanceTime sends them once the bones are posed.
 */
#include "authoring/bonekit/animation.h"

#include "authoring/bonekit/armature.h"
#include "base/saturate.h"

#include <ranges>
#include <stdexcept>

namespace curtain::boneKit {

namespace {

bool isReplaced(const std::string& mode, bool sameLayer, bool sameGroup)
{
    if (mode == Animation::NONE || mode == Animation::ALL)
        return mode == Animation::ALL;
    // sameLayer drops the condition on the group and sameGroup the one on the layer, so the
    // default needs both.
    return (sameLayer || mode == Animation::SAME_GROUP) && (sameGroup || mode == Animation::SAME_LAYER);
}

float speedOf(const AnimationData& clip, float duration)
{
    // A clip of 2 seconds that is to last 4 runs at 0.5. Without a wanted duration, a scale of 2
    // gives 0.5 as well.
    if (duration > 0 && clip.duration > 0)
        return clip.duration / duration;
    return clip.scale > 0 ? 1 / clip.scale : 1;
}

/// The weighted mean of the poses that have been added.
struct Blend {
    Frame pose;
    float weight = 0;

    void add(const Frame& other, float otherWeight)
    {
        if (otherWeight <= 0)
            return;
        weight += otherWeight;
        // Keeps a running mean: after a weight of 1, a pose of weight 3 is mixed in by 3 / 4. The
        // first pose goes in by 1, so the default one leaves no trace.
        pose = mix(pose, other, otherWeight / weight);
    }
};

} // namespace

Animation::Animation(Armature* armature)
    : m_armature(armature)
{
}

AnimationData* Animation::getAnimationData(const std::string& name) const
{
    const auto found = std::ranges::find_if(m_clips, [&](const AnimationData* clip) { return clip->name == name; });
    return name.empty() || found == m_clips.end() ? nullptr : found->get();
}

AnimationState* Animation::gotoAndPlay(const std::string& name)
{
    return gotoAndPlay(name, {});
}

AnimationState* Animation::gotoAndPlay(const std::string& name, const Options& options)
{
    AnimationData* clip = getAnimationData(name);
    if (!clip || !m_armature)
        return nullptr;
    const float fadeTime = options.fadeInTime >= 0 ? options.fadeInTime : clip->fadeInTime;
    const auto layer = static_cast<unsigned>(addLayer(options.layer));
    // Runs before the new state joins the list, which therefore cannot fade itself out.
    for (AnimationState* other : m_states) {
        if (isReplaced(options.fadeOutMode, other->getLayer() == layer, other->m_group == options.group))
            other->fadeOut(fadeTime, options.freezesOthers);
    }

    const auto state = makeRef<AnimationState>();
    state->fadeIn(*m_armature, *clip, fadeTime, speedOf(*clip, options.duration),
                  options.loop >= 0 ? saturate(options.loop) : clip->loop, layer, options.controlsDisplays,
                  options.waits);
    state->m_group = options.group;
    // Has to follow fadeIn, which sets the armature that addState checks.
    addState(*state);
    m_lastState = state.get();
    m_lastName = clip->name;
    m_stopped = false;
    for (Slot* slot : m_armature->slots())
        slot->updateChildArmatureAnimation();

    // The figure may be drawn before time next advances.
    state->setCurrentTime(0);
    // With a fade-in the new state still weighs 0 here, so the bones show the other states or
    // rest. Without one it counts in full from the start.
    poseBones();
    m_armature->invalidUpdate();
    return state;
}

void Animation::play()
{
    m_stopped = false;
    if (getIsComplete() && !m_clips.empty())
        gotoAndPlay(m_lastName.empty() ? m_clips.front()->name : m_lastName);
}

bool Animation::getIsComplete() const
{
    // True for an empty list too, which is how play comes to start something when no state is
    // left.
    return std::ranges::all_of(m_states, [](const AnimationState* state) { return state->getIsComplete(); });
}

AnimationState* Animation::getState(const std::string& name, int layer) const
{
    // New states go in at the back, so the search runs backwards to find the newest.
    for (AnimationState* state : m_states | std::views::reverse) {
        if (!name.empty() && state->getName() == name && std::cmp_equal(state->getLayer(), std::max(layer, 0)))
            return state;
    }
    return nullptr;
}

void Animation::step(double seconds)
{
    // Goes through a copy, because removeState takes entries out of m_states.
    for (AnimationState* state : std::vector(m_states)) {
        // One that is not active may still be replaced, and must then run out.
        if (!m_stopped && (state->m_active || state->isFadingOut()) && state->step(seconds * m_timeScale))
            removeState(*state);
    }
    poseBones();
}

void Animation::advanceTime(float seconds)
{
    step(seconds);
    // Held so that the armature outlives the dispatch, whatever its listeners let go of.
    if (const Ref<Armature> armature = m_armature.get())
        armature->dispatchEvents();
}

void Animation::poseBones()
{
    // m_posed tells whether the last pass had states. The first pass without any still runs, and
    // puts the bones back at rest; later ones return here and leave the bones alone.
    if (!m_armature || (!std::exchange(m_posed, !m_states.empty()) && m_states.empty()))
        return;
    // A script may have started a state again on another layer.
    for (const AnimationState* state : m_states)
        m_layers.insert(state->getLayer());
    for (Bone* bone : m_armature->bones())
        bone->setPose(poseOf(*bone));
}

Frame Animation::poseOf(const Bone& bone) const
{
    Blend all;
    for (const unsigned layer : m_layers) {
        Blend own;
        for (const AnimationState* state : m_states) {
            if (const auto pose = state->m_active && state->getLayer() == layer ? state->poseOf(bone) : std::nullopt)
                own.add(*pose, state->getWeight());
        }
        // A layer gets at most what the higher ones left. With weights of 0.5 on layer 2 and 0.5
        // on layer 1, the second counts for 0.25 and the last 0.25 is rest. A sum above 1 is cut
        // to 1, and a layer without states adds nothing.
        all.add(own.pose, std::min(own.weight, 1.f) * (1 - all.weight));
    }
    all.add({}, 1 - all.weight);
    return all.pose;
}

int Animation::addLayer(int layer)
{
    layer = std::max(layer, 0);
    m_layers.insert(static_cast<unsigned>(layer));
    return layer;
}

void Animation::addState(AnimationState& state)
{
    if (state.m_animation == this)
        return;
    if (state.m_animation || !m_armature || state.getArmature() != m_armature)
        throw std::invalid_argument("the state must have faded in on this armature, and be in no other animation.");
    state.m_animation = this;
    m_states.emplace_back(&state);
}

void Animation::removeState(AnimationState& state)
{
    ensureOwn(state);
    // The events that are on their way still name it.
    Ref(&state).autorelease();
    state.m_animation = nullptr;
    std::erase(m_states, &state);
    // The state may live on in the autorelease pool, so the weak pointer would not clear by itself
    // yet.
    if (m_lastState == &state)
        m_lastState = nullptr;
}

void Animation::setActive(AnimationState& state, bool active)
{
    ensureOwn(state);
    state.m_active = active;
}

void Animation::ensureOwn(const AnimationState& state) const
{
    if (state.m_animation != this)
        throw std::invalid_argument("the state is not in this animation.");
}

void Animation::dispose()
{
    // Goes through removeState so that each state also forgets this animation.
    while (!m_states.empty())
        removeState(*m_states.back());
    m_clips.clear();
    m_lastName.clear();
}

} // namespace curtain::boneKit
