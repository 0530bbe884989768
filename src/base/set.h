#pragma once

#include "base/ref.h"

#include <set>

namespace curtain {

/// Distinct objects, held and walked from the oldest object to the newest: `for (CCObject* member : *set)`.
/// A copy has the same members. Null is never one.
class CCSet : public CCObject {
public:
    CCSet() = default;
    ~CCSet() override { removeAllObjects(); }

    static CCSet* create();

    /// A copy that the caller owns.
    CCSet* mutableCopy() const { return new CCSet(*this); }

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    unsigned count() const { return static_cast<unsigned>(m_members.size()); }
    bool containsObject(const CCObject* object) const { return object && m_members.contains(object); }
    CCObject* anyObject() const { return m_members.empty() ? nullptr : begin()->get(); }

    void addObject(CCObject* object);
    void removeObject(CCObject* object);
    void removeAllObjects();

    void acceptDataVisitor(CCDataVisitor& visitor) const override;

protected:
    CCObject* copyInto() const override { return mutableCopy(); }

private:
    /// Unlike an order by address, this is the same in every run.
    struct OldestFirst {
        using is_transparent = void;
        bool operator()(const CCObject* a, const CCObject* b) const { return a->objectID() < b->objectID(); }
    };

    std::set<Ref<CCObject>, OldestFirst> m_members;
};

} // namespace curtain
