#pragma once

#include "stage/scene.h"

namespace curtain {

class CCFiniteTimeAction;

/// A scene that leads from the one that ran when it was made to another, and then has the director run that one.
/// It draws both scenes, which are not its children. Nothing gets touches meanwhile.
class CCTransitionScene : public CCScene {
public:
    /// False for a null scene. The scene may be a transition itself, which then plays while this one does.
    bool initWithDuration(float duration, CCScene* incoming);

    CCScene* getIncomingScene() const override { return m_incoming; }
    CCScene* getOutgoingScene() const override { return m_outgoing; }

    void onEnter() override;
    void onExit() override;
    void draw() override;

protected:
    /// Sets the scenes up, and answers all that happens to them. With null the transition finishes at once.
    /// The action runs on no node in particular; its parts name theirs with `on` and `distort`.
    virtual CCFiniteTimeAction* makeAnimation() { return nullptr; }

    static CCFiniteTimeAction* on(CCNode* node, CCFiniteTimeAction* action);
    /// The same for an action with grid effects. The grid is switched off when the transition ends.
    CCFiniteTimeAction* distort(CCNode* node, CCFiniteTimeAction* action);
    CCFiniteTimeAction* showInHideOutAction();
    void showInHideOut();

    /// A child above both scenes, until the transition exits.
    void addOverlay(CCNode* overlay, int tag);

    static CCSize windowSize();

    Ref<CCScene> m_incoming;
    Ref<CCScene> m_outgoing;
    float m_duration = 0;
    bool m_incomingOnTop = true;

private:
    void finishTransition();
    void replaceWithInScene(float delta);
    void putScenesToRest();
    /// Whether the director runs this, or a transition that leads to it.
    bool isOnStage() const;
    /// Whether a transition that leads to this one leads away from the scene too.
    bool isLeavingAlready(const CCScene* scene) const;
    static bool isUnderWay(const CCScene* scene);

    /// The target of the animation while the transition is under way. On one of the scenes, the animation would wait
    /// whenever that is not running, and a script that stops the scene's actions would keep it from ever finishing.
    Ref<CCNode> m_animator;
    Weak<CCNode> m_distorted;
    Weak<CCNode> m_overlay;
};

/// A new autoreleased transition, made of the further arguments, or null.
template <class T, class... Args>
T* makeTransition(float duration, CCScene* incoming, const Args&... args)
{
    auto transition = makeRef<T>(args...);
    return transition->initWithDuration(duration, incoming) ? transition.autorelease() : nullptr;
}

/// A class of its own, as scripts know it, for a transition that differs from its base in what that is made of.
template <class Base, auto Variant>
class TransitionVariant final : public Base {
public:
    static TransitionVariant* create(float duration, CCScene* incoming)
    {
        return makeTransition<TransitionVariant>(duration, incoming);
    }

    TransitionVariant()
        : Base(Variant)
    {
    }
};

} // namespace curtain
