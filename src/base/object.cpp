#include "base/object.h"

#include "base/autorelease_pool.h"
#include "base/data_visitor.h"
#include "base/object_count.h"
#include "base/script_engine.h"

#include <atomic>

namespace curtain {

namespace {

std::atomic<unsigned> lastObjectID = 0;
std::atomic<unsigned> objectsDestroyed = 0;

/// The count of an object whose destructor runs: far from zero, so that a passing Ref cannot destroy it again.
constexpr unsigned kDying = 1u << 30;

} // namespace

CCObject::CCObject()
    : m_uObjectID(++lastObjectID)
{
}

CCObject::CCObject(const CCObject&)
    : CCObject()
{
}

CCObject::~CCObject()
{
    while (m_uAutoreleaseCount > 0 && CCAutoreleasePoolManager::sharedManager()->removeObject(this)) {}
    dismissWatchers();
    ++objectsDestroyed;
}

int countObjects()
{
    return static_cast<int>(lastObjectID - objectsDestroyed);
}

CCObject* CCObject::autorelease()
{
    CCAutoreleasePoolManager::sharedManager()->addObject(this);
    return this;
}

void CCObject::acceptDataVisitor(CCDataVisitor& visitor) const
{
    visitor.visitObject(*this);
}

std::shared_ptr<const bool> CCObject::liveness() const
{
    if (!m_alive)
        m_alive = std::make_shared<bool>(m_uRetainCount < kDying);
    return m_alive;
}

void CCObject::destroy()
{
    // Watchers go first, so that nothing a destructor calls can reach the half-destroyed object.
    m_uRetainCount = kDying;
    dismissWatchers();
    delete this;
}

void CCObject::dismissWatchers()
{
    if (m_alive)
        *m_alive = false;
    if (m_nScriptRefID == 0)
        return;
    if (CCScriptEngineProtocol* engine = scriptEngine())
        engine->removeScriptObjectByCCObject(this);
    m_nScriptRefID = 0;
}

std::uint32_t hashTypeName(std::string_view name)
{
    std::uint32_t hash = 0;
    for (const char letter : name) {
        const auto byte = static_cast<unsigned char>(letter);
        hash = (hash * 16777619u) ^ static_cast<unsigned char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
    }
    return hash;
}

} // namespace curtain
