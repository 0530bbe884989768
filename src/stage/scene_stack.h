#pragma once

#include "base/ref.h"

#include <vector>

namespace curtain {

class CCScene;

/// The director's scenes: the stack, the one that runs, and the one that will from the next switch on.
/// Scripts hear of every scene that enters or leaves, and may change the stack from there.
class SceneStack {
public:
    CCScene* running() const;
    CCScene* next() const;
    std::size_t size() const { return m_scenes.size(); }

    /// Whether the last change was one that discards the scene before it.
    bool sendsCleanup() const { return m_sendCleanup; }

    void push(CCScene& scene);

    // These need a scene on the stack; popToLevel leaves at least one, and exits the others at once.
    void replace(CCScene& scene);
    void pop();
    void popToLevel(std::size_t level);

    /// Exits the running scene, cleans it up unless it is still on the stack, and enters the next one, if there is one.
    void switchToNextScene();

    /// Exits the running scene and drops all of them.
    void clear();

private:
    void retire(CCScene& scene, const CCScene* successor);
    void dismiss(CCScene& scene);
    bool isStillWanted(const CCScene* scene) const;

    std::vector<Ref<CCScene>> m_scenes;
    Ref<CCScene> m_running;
    Ref<CCScene> m_next;
    bool m_sendCleanup = false;
};

} // namespace curtain
