#include "stage/scene_stack.h"

#include "stage/scene.h"

#include <algorithm>

namespace curtain {

namespace {

/// Whether the scene has been shown and then covered by another. If it leaves the stack before it runs again, no switch
/// will clean it up, and its actions and the touch dispatcher would hold it for ever.
bool isSuspended(const CCScene& scene, const CCScene* running)
{
    return &scene != running && !scene.isRunning() && scene.getDrawOrder() != 0;
}

} // namespace

CCScene* SceneStack::running() const
{
    return m_running;
}

CCScene* SceneStack::next() const
{
    return m_next;
}

void SceneStack::push(CCScene& scene)
{
    m_sendCleanup = false;
    m_next = m_scenes.emplace_back(&scene);
}

void SceneStack::replace(CCScene& scene)
{
    m_sendCleanup = true;
    m_next = &scene;
    const Ref<CCScene> replaced = std::exchange(m_scenes.back(), &scene);
    if (isSuspended(*replaced, m_running))
        dismiss(*replaced);
}

void SceneStack::pop()
{
    const Ref<CCScene> popped = m_scenes.back();
    m_scenes.pop_back();
    if (m_scenes.empty())
        return;
    m_sendCleanup = true;
    m_next = m_scenes.back();
    if (isSuspended(*popped, m_running))
        dismiss(*popped);
}

void SceneStack::popToLevel(std::size_t level)
{
    if (level >= m_scenes.size())
        return;
    const std::vector<Ref<CCScene>> popped(m_scenes.rbegin(), m_scenes.rend() - level);
    m_scenes.resize(level);
    m_sendCleanup = false;
    m_next = m_scenes.back();
    for (CCScene* scene : popped)
        retire(*scene, m_next);
}

void SceneStack::switchToNextScene()
{
    // Taken first, so that a change that a listener makes from here on is a switch of its own, in the next frame.
    const Ref<CCScene> next = std::move(m_next);
    if (!next)
        return;
    const Ref<CCScene> previous = m_running;
    if (previous && (previous != next->getOutgoingScene() || previous->getIncomingScene()))
        retire(*previous, next);

    m_running = next;
    // A transition has entered the scene that it leads to.
    if (next->isRunning())
        return;
    next->onEnter();
    if (next->isRunning())
        next->onEnterTransitionDidFinish();
}

void SceneStack::clear()
{
    const std::vector<Ref<CCScene>> releasedLast = std::exchange(m_scenes, {});
    if (const Ref<CCScene> running = m_running)
        retire(*running, nullptr);
    m_running = m_next = nullptr;
    m_scenes.clear();
}

/// Dismisses the scene and, for a transition, whichever of its two scenes does not go on, with theirs in turn when they
/// are transitions too.
void SceneStack::retire(CCScene& scene, const CCScene* successor)
{
    const Ref<CCScene> parts[] = {scene.getOutgoingScene(), scene.getIncomingScene()};
    dismiss(scene);
    for (CCScene* part : parts) {
        if (part && part != successor)
            retire(*part, successor);
    }
}

/// Sends whichever of the exit events the scene has not had.
void SceneStack::dismiss(CCScene& scene)
{
    if (scene.isRunning())
        scene.onExitTransitionStart();
    if (scene.isRunning())
        scene.onExit();
    if (!scene.isCleanedUp() && !isStillWanted(&scene))
        scene.cleanup();
}

bool SceneStack::isStillWanted(const CCScene* scene) const
{
    return std::ranges::any_of(m_scenes,
                               [&](const CCScene* held) { return held == scene || held->getIncomingScene() == scene; });
}

} // namespace curtain
