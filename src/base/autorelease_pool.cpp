#include "base/autorelease_pool.h"

#include "base/object.h"

#include <algorithm>

namespace curtain {

void CCAutoreleasePool::addObject(CCObject* object)
{
    m_objects.push_back(object);
    ++object->m_uAutoreleaseCount;
}

bool CCAutoreleasePool::removeObject(CCObject* object)
{
    const auto found = std::find(m_objects.rbegin(), m_objects.rend(), object);
    if (found == m_objects.rend())
        return false;
    m_objects.erase(std::next(found).base());
    --object->m_uAutoreleaseCount;
    return true;
}

void CCAutoreleasePool::clear()
{
    // One at a time, because a destructor may autorelease further objects.
    while (!m_objects.empty()) {
        CCObject* object = m_objects.back();
        m_objects.pop_back();
        --object->m_uAutoreleaseCount;
        object->release();
    }
}

CCAutoreleasePoolManager* CCAutoreleasePoolManager::sharedManager()
{
    static auto* manager = new CCAutoreleasePoolManager;
    return manager;
}

void CCAutoreleasePoolManager::purgeManager()
{
    sharedManager()->finalize();
    sharedManager()->m_pools.clear();
}

void CCAutoreleasePoolManager::push()
{
    m_pools.emplace_back();
}

void CCAutoreleasePoolManager::pop()
{
    if (m_pools.empty())
        return;
    m_pools.back().clear();
    if (m_pools.size() > 1)
        m_pools.pop_back();
}

void CCAutoreleasePoolManager::finalize()
{
    for (CCAutoreleasePool& pool : m_pools)
        pool.clear();
}

void CCAutoreleasePoolManager::addObject(CCObject* object)
{
    if (m_pools.empty())
        push();
    m_pools.back().addObject(object);
}

bool CCAutoreleasePoolManager::removeObject(CCObject* object)
{
    return object->autoreleaseCount() > 0
        && std::any_of(m_pools.rbegin(), m_pools.rend(), [&](auto& pool) { return pool.removeObject(object); });
}

} // namespace curtain
