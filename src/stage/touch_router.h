#pragma once

#include "base/ref.h"
#include "stage/touch.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace curtain {

class CCNode;

/// Decides which nodes of one scene get a touch. A first finger is offered to the nodes under it, topmost first, until
/// one swallows it. Those that took it get all that follows, and no new search starts while any of them is left.
/// Every phase first passes down through the node's ancestors. The callbacks may change the scene at will.
class TouchRouter {
public:
    explicit TouchRouter(const CCNode& scene);

    void addTarget(CCNode* node);
    void removeTarget(CCNode* node);

    void began(CCSet& touches, CCEvent* event);
    void moved(CCSet& touches, CCEvent* event);
    void ended(CCSet& touches, CCEvent* event);
    void cancelled(CCSet& touches, CCEvent* event);

    /// Cancels and forgets the touches under way.
    void cancelAll();

    /// The same, and forgets every node.
    void clear();

private:
    struct Candidate {
        Ref<CCNode> node;
        std::uint64_t arrival;
    };

    /// A node that has taken the present touches.
    struct CCTouchTargetNode {
        Ref<CCNode> node;
        /// The one touch that it follows; null when it takes them all at once.
        Ref<CCTouch> touch;
        bool dropped = false;
    };
    using Target = std::shared_ptr<CCTouchTargetNode>;

    std::vector<Candidate> sortTouchTargets() const;
    std::vector<Ref<CCNode>> pathTo(CCNode& node) const;
    bool offer(CCNode& node, CCSet& touches, CCEvent* event);
    bool offerOne(CCNode& node, CCTouch& touch, CCEvent* event);
    bool offerAll(CCNode& node, CCSet& touches, CCEvent* event);
    void take(CCNode& node, CCTouch* touch);
    void dispatchToTouchTargets(CCSet& touches, CCEvent* event, ccTouchPhase phase);
    void deliver(const Target& target, CCSet& touches, CCEvent* event, ccTouchPhase phase);
    void drop(const Target& target);
    void forgetTouches(CCSet& touches);

    const CCNode& m_scene;
    std::unordered_map<const CCNode*, Candidate> m_candidates;
    std::uint64_t m_arrivals = 0;
    std::vector<Target> m_targets;
    /// By id.
    std::map<int, Ref<CCTouch>> m_touchesDown;
};

} // namespace curtain
