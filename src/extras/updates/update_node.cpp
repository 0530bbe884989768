#include "extras/updates/update_node.h"

#include "base/scheduler.h"
#include "stage/director.h"

namespace curtain {

/// A target of its own, so that neither leaving the stage nor the node's own updates can stop the events.
class UpdateNode::Helper : public CCObject {
public:
    Helper(UpdateNode* node, CCScheduler* scheduler)
        : m_node(node)
        , m_scheduler(scheduler)
    {
    }

    void update(float) override
    {
        if (m_node->deliverEvents())
            return;
        m_node->m_helper = nullptr;
        m_scheduler->unscheduleUpdateForTarget(this);
    }

private:
    Ref<UpdateNode> m_node;
    CCScheduler* m_scheduler;
};

void UpdateNode::keepDelivering()
{
    if (m_helper)
        return;
    CCScheduler* scheduler = CCDirector::sharedDirector()->getScheduler();
    const auto helper = makeRef<Helper>(this, scheduler);
    scheduler->scheduleUpdateForTarget(helper, 0, false);
    m_helper = helper.get();
}

} // namespace curtain
