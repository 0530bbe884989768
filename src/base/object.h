#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace curtain {

class CCDataVisitor;

/// Root of every engine object: a reference count that starts at 1, and the link to the scripts' view of the object.
/// Main thread only, except that a worker may build an object that no other thread knows yet.
/// Members hold objects through Ref and watch them through Weak (base/ref.h), rather than by counting by hand.
class CCObject {
public:
    CCObject();
    virtual ~CCObject();
    CCObject& operator=(const CCObject&) = delete;

    void retain() { ++m_uRetainCount; }
    void release()
    {
        if (--m_uRetainCount == 0)
            destroy();
    }

    /// Hands the caller's reference to the current pool, which drops it at the end of the frame.
    CCObject* autorelease();

    bool isSingleReference() const { return m_uRetainCount == 1; }
    unsigned retainCount() const { return m_uRetainCount; }
    unsigned autoreleaseCount() const { return m_uAutoreleaseCount; }

    /// A copy that the caller owns, or null for a class that cannot be copied.
    CCObject* copy() const { return copyInto(); }

    virtual bool isEqual(const CCObject* other) const { return this == other; }
    virtual void acceptDataVisitor(CCDataVisitor& visitor) const;
    virtual void update(float /*delta*/) {}

    /// Unique in the process, counted from 1.
    unsigned objectID() const { return m_uObjectID; }

    /// 0 until the object is first handed to the scripts. From then on the script engine is told of its death.
    int scriptRefID() const { return m_nScriptRefID; }
    void exposeToScripts() { m_nScriptRefID = static_cast<int>(m_uObjectID); }

    /// A flag that reads true until the object starts to die. This is what Weak watches.
    std::shared_ptr<const bool> liveness() const;

protected:
    /// A copy is a new object, with an id and a count of its own.
    CCObject(const CCObject&);

    /// A class that can be copied overrides this, usually as `return new T(*this)`.
    virtual CCObject* copyInto() const { return nullptr; }

private:
    friend class CCAutoreleasePool;

    void destroy();
    void dismissWatchers();

    unsigned m_uObjectID;
    int m_nScriptRefID = 0;
    unsigned m_uRetainCount = 1;
    unsigned m_uAutoreleaseCount = 0;
    mutable std::shared_ptr<bool> m_alive;
};

/// The id of a class in tables that scripts' type names are kept in: a hash of the name that the compiler's type
/// information gives it, such as "N7curtain9CCZipFileE", in which letter case does not count.
std::uint32_t hashTypeName(std::string_view name);
inline std::uint32_t hashTypeName(const std::type_info& type)
{
    return hashTypeName(type.name());
}

/// Worked out once for each class.
template <class T>
std::uint32_t classTypeId()
{
    static const std::uint32_t id = hashTypeName(typeid(T));
    return id;
}

} // namespace curtain
