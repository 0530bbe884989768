/*
 * Routes batches of touches through one scene. While nobody holds the gesture, `began` offers a
 * batch to the candidates and records the takers in `m_targets`; later phases go to those records
 * alone, through `dispatchToTouchTargets` and `deliver`. `m_touchesDown` tells which fingers are
 * still down, and so whether a lifted finger was the last, and whether a node may still be taken.
 * Callbacks may remove nodes or cancel everything, so the loops walk copies and look at
 * `isRunning` or `dropped` again between calls.
 */
#include "stage/touch_router.h"

#include "base/set.h"
#include "stage/node.h"

#include <algorithm>

namespace curtain {

namespace {

// Members that are no touches are skipped. Null when none matches.
template <class Test>
CCTouch* findTouch(const CCSet& touches, Test matches)
{
    for (CCObject* member : touches) {
        auto* touch = dynamic_cast<CCTouch*>(member);
        if (touch && matches(*touch))
            return touch;
    }
    return nullptr;
}

CCTouch* findTouchWithID(const CCSet& touches, int id)
{
    return findTouch(touches, [&](const CCTouch& touch) { return touch.getID() == id; });
}

// One stopped, hidden or capture-disabled ancestor closes the whole branch. The walk goes on to
// the root, so the scene counts too.
bool isOpenToTouches(const CCNode& node)
{
    for (const CCNode* each = &node; each; each = each->getParent()) {
        if (!each->isRunning() || !each->isVisible() || !each->isTouchCaptureEnabled())
            return false;
    }
    return true;
}

// The calls for a node that takes the whole set. A node that follows one finger goes through
// `captureOne` and `targetOne` instead.
struct SetCalls {
    void (CCNode::*capture)(CCSet*, CCNode*);
    void (CCNode::*target)(CCSet*, CCEvent*);
};

/// By ccTouchPhase.
constexpr SetCalls kSetCalls[] = {
    {&CCNode::ccTouchesCaptureBegan, &CCNode::ccTouchesBegan},
    {&CCNode::ccTouchesCaptureMoved, &CCNode::ccTouchesMoved},
    {&CCNode::ccTouchesCaptureEnded, &CCNode::ccTouchesEnded},
    {&CCNode::ccTouchesCaptureCancelled, &CCNode::ccTouchesCancelled},
    {&CCNode::ccTouchesCaptureAdded, &CCNode::ccTouchesAdded},
    {&CCNode::ccTouchesCaptureRemoved, &CCNode::ccTouchesRemoved},
};

// Removed arrives here as an end: for a target with one finger it is sent when that very finger
// lifts, even if others stay down.
void captureOne(CCNode& node, CCTouch* touch, CCNode* target, ccTouchPhase phase)
{
    if (phase == kCCTouchMoved)
        node.ccTouchCaptureMoved(touch, target);
    else if (phase == kCCTouchCancelled)
        node.ccTouchCaptureCancelled(touch, target);
    else
        node.ccTouchCaptureEnded(touch, target);
}

void targetOne(CCNode& node, CCTouch* touch, CCEvent* event, ccTouchPhase phase)
{
    if (phase == kCCTouchMoved)
        node.ccTouchMoved(touch, event);
    else if (phase == kCCTouchCancelled)
        node.ccTouchCancelled(touch, event);
    else
        node.ccTouchEnded(touch, event);
}

} // namespace

TouchRouter::TouchRouter(const CCNode& scene)
    : m_scene(scene)
{
}

void TouchRouter::addTarget(CCNode* node)
{
    // A node that is already known keeps its first arrival number, and so its place among nodes of
    // equal draw order.
    m_candidates.try_emplace(node, Candidate{node, m_arrivals++});
}

void TouchRouter::removeTarget(CCNode* node)
{
    // The entry leaves the map before its reference is released, so a node's destruction that
    // leads back here finds the map settled.
    const auto releasedLast = m_candidates.extract(node);
}

void TouchRouter::began(CCSet& touches, CCEvent* event)
{
    if (m_candidates.empty())
        return;
    // An id is given out again only after its touch has ended, so that end was dropped on its way here.
    if (findTouch(touches, [&](const CCTouch& touch) { return m_touchesDown.contains(touch.getID()); }))
        cancelAll();
    // Recorded before any node is asked, because `take` refuses nodes while this map is empty.
    for (CCObject* member : touches) {
        if (auto* touch = dynamic_cast<CCTouch*>(member))
            m_touchesDown[touch->getID()] = touch;
    }

    if (!m_targets.empty()) {
        dispatchToTouchTargets(touches, event, kCCTouchAdded);
        return;
    }
    // This is a sorted copy, so a node removed by an earlier callback is still in it and has to be
    // looked up again. A swallowing node ends the search even when it declined the touch, since
    // `offer` only tells that the touches got that far.
    for (const auto& [node, arrival] : sortTouchTargets()) {
        if (m_candidates.contains(node) && offer(*node, touches, event) && node->isTouchSwallowEnabled())
            break;
    }
}

void TouchRouter::moved(CCSet& touches, CCEvent* event)
{
    dispatchToTouchTargets(touches, event, kCCTouchMoved);
}

void TouchRouter::ended(CCSet& touches, CCEvent* event)
{
    // The lifted fingers go first, as the rest decides the phase: with ids 0 and 1 down, lifting 1
    // sends Removed, and lifting 0 after it sends Ended.
    forgetTouches(touches);
    dispatchToTouchTargets(touches, event, m_touchesDown.empty() ? kCCTouchEnded : kCCTouchRemoved);
}

void TouchRouter::cancelled(CCSet& touches, CCEvent* event)
{
    forgetTouches(touches);
    dispatchToTouchTargets(touches, event, kCCTouchCancelled);
}

void TouchRouter::cancelAll()
{
    // Gathered in a set first, since `cancelled` erases from `m_touchesDown`. That map is empty
    // before the callbacks run, so they can't take a node anew.
    const auto touches = makeRef<CCSet>();
    for (const auto& [id, touch] : m_touchesDown)
        touches->addObject(touch);
    cancelled(*touches, nullptr);
}

void TouchRouter::clear()
{
    cancelAll();
    const auto releasedLast = std::exchange(m_candidates, {});
}

void TouchRouter::forgetTouches(CCSet& touches)
{
    std::erase_if(m_touchesDown, [&](const auto& down) { return findTouchWithID(touches, down.first); });
}

std::vector<TouchRouter::Candidate> TouchRouter::sortTouchTargets() const
{
    std::vector<Candidate> sorted;
    sorted.reserve(m_candidates.size());
    for (const auto& [node, candidate] : m_candidates)
        sorted.push_back(candidate);
    // Highest draw order first, then earliest arrival: orders 5, 9, 5 with arrivals 0, 1, 2 are
    // asked as 1, 0, 2.
    std::ranges::sort(sorted, [](const Candidate& a, const Candidate& b) {
        const unsigned first = a.node->getDrawOrder();
        const unsigned second = b.node->getDrawOrder();
        return first != second ? first > second : a.arrival < b.arrival;
    });
    return sorted;
}

/// From the outermost ancestor below the scene down to the node.
std::vector<Ref<CCNode>> TouchRouter::pathTo(CCNode& node) const
{
    // The references keep the ancestors alive while callbacks detach them, and the path stays as
    // it was before the first call.
    std::vector<Ref<CCNode>> path;
    for (CCNode* each = &node; each && each != &m_scene; each = each->getParent())
        path.emplace_back(each);
    std::ranges::reverse(path);
    return path;
}

/// Whether the touches got as far as the node, whatever it made of them.
bool TouchRouter::offer(CCNode& node, CCSet& touches, CCEvent* event)
{
    if (!isOpenToTouches(node))
        return false;
    const CCRect box = node.getCascadeBoundingBox();
    // One touch in the box is enough. A one-by-one node follows just this finger; the other kind
    // gets the whole batch, touches outside its box included.
    CCTouch* inside = findTouch(touches, [&](const CCTouch& touch) { return box.containsPoint(touch.glLocation()); });
    if (!inside)
        return false;
    return node.getTouchMode() == kCCTouchesOneByOne ? offerOne(node, *inside, event) : offerAll(node, touches, event);
}

bool TouchRouter::offerOne(CCNode& node, CCTouch& touch, CCEvent* event)
{
    // The path ends with the node itself, so it too may refuse here. A refusal counts as not
    // reached, and the search goes on below even if the node swallows.
    for (CCNode* each : pathTo(node)) {
        if (!each->ccTouchCaptureBegan(&touch, &node))
            return false;
        if (!node.isRunning())
            return true;
    }
    if (node.ccTouchBegan(&touch, event))
        take(node, &touch);
    return true;
}

bool TouchRouter::offerAll(CCNode& node, CCSet& touches, CCEvent* event)
{
    // Taken before it is told, so that a cancellation from within its own callbacks reaches it.
    take(node, nullptr);
    if (!m_targets.empty())
        deliver(Target(m_targets.back()), touches, event, kCCTouchBegan);
    return true;
}

void TouchRouter::take(CCNode& node, CCTouch* touch)
{
    // With no touch down, a callback has cancelled them all, and no end would come to release the node.
    if (!m_touchesDown.empty())
        m_targets.push_back(std::make_shared<CCTouchTargetNode>(CCTouchTargetNode{&node, touch}));
}

void TouchRouter::drop(const Target& target)
{
    // The flag is for loops over a copy of `m_targets`, in which the erased target is still
    // present.
    target->dropped = true;
    std::erase(m_targets, target);
}

void TouchRouter::dispatchToTouchTargets(CCSet& touches, CCEvent* event, ccTouchPhase phase)
{
    for (const Target& target : std::vector(m_targets)) {
        if (target->dropped)
            continue;
        // A node that has left the stage is let go without a last call.
        if (!target->node->isRunning())
            drop(target);
        else if (!target->touch)
            deliver(target, touches, event, phase);
        // A cancellation ends every finger's target, so all of them are told.
        else if (phase == kCCTouchCancelled
                 || (phase != kCCTouchAdded && findTouchWithID(touches, target->touch->getID())))
            deliver(target, touches, event, phase);
    }
}

void TouchRouter::deliver(const Target& target, CCSet& touches, CCEvent* event, ccTouchPhase phase)
{
    CCNode& node = *target->node;
    CCTouch* touch = target->touch;
    const SetCalls calls = kSetCalls[phase];
    // A target with one finger is finished by Removed; one that takes them all goes on with those
    // left. Dropping it before the calls keeps a nested cancellation from ending it twice.
    const bool isLast = phase == kCCTouchEnded || phase == kCCTouchCancelled || (touch && phase == kCCTouchRemoved);
    if (isLast)
        drop(target);

    for (CCNode* each : pathTo(node)) {
        if (touch)
            captureOne(*each, touch, &node, phase);
        else
            (each->*calls.capture)(&touches, &node);
        // If a callback has finished the target meanwhile, this phase is out of date and goes no
        // further.
        if (!node.isRunning() || (target->dropped && !isLast))
            return;
    }
    if (touch)
        targetOne(node, touch, event, phase);
    else
        (node.*calls.target)(&touches, event);
}

} // namespace curtain
