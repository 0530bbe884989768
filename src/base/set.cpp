#include "base/set.h"

#include "base/data_visitor.h"
#include "base/nesting.h"

namespace curtain {

CCSet* CCSet::create()
{
    return makeAutoreleased<CCSet>();
}

void CCSet::addObject(CCObject* object)
{
    if (object)
        m_members.insert(object);
}

void CCSet::removeObject(CCObject* object)
{
    // Released last: its destructor may come back to this set, or be the end of it.
    if (const Ref<CCObject> removed = object)
        m_members.erase(removed);
}

void CCSet::removeAllObjects()
{
    std::vector<Ref<CCObject>> members(begin(), end());
    m_members.clear();
    releaseMembers(std::move(members));
}

void CCSet::acceptDataVisitor(CCDataVisitor& visitor) const
{
    visitor.visit(*this);
}

} // namespace curtain
