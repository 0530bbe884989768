#pragma once

#include "base/ref.h"

#include <initializer_list>
#include <vector>

namespace curtain {

/// An ordered list that holds its members: `for (CCObject* member : *array)`.
/// Scripts reach every operation, so a null object or an index out of range is refused and changes nothing.
/// A removal with `release` false hands the array's reference to the caller.
class CCArray : public CCObject {
public:
    static constexpr unsigned kNotFound = 0xFFFFFFFF;

    CCArray() = default;
    ~CCArray() override { removeAllObjects(); }

    static CCArray* create();

    /// The objects up to the first null, or null when there are none.
    static CCArray* create(std::initializer_list<CCObject*> objects);
    static CCArray* createWithObject(CCObject* object);
    static CCArray* createWithCapacity(unsigned capacity);

    /// A deep copy. Members that cannot be copied are shared.
    static CCArray* createWithArray(const CCArray* other);

    bool init() { return initWithCapacity(1); }
    bool initWithCapacity(unsigned capacity);
    bool initWithObject(CCObject* object);

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

    unsigned count() const { return static_cast<unsigned>(m_members.size()); }
    unsigned capacity() const { return m_capacity; }
    unsigned indexOfObject(const CCObject* object) const;
    bool containsObject(const CCObject* object) const { return indexOfObject(object) != kNotFound; }
    CCObject* objectAtIndex(unsigned index) const { return index < count() ? m_members[index].get() : nullptr; }
    CCObject* lastObject() const { return objectAtIndex(count() - 1); }
    CCObject* randomObject() const;
    bool isEqualToArray(const CCArray* other) const;

    /// The member at the index, or null when there is none or it is no T.
    template <class T>
    T* get(unsigned index) const
    {
        return dynamic_cast<T*>(objectAtIndex(index));
    }

    void addObject(CCObject* object) { insertObject(object, count()); }
    void addObjectsFromArray(const CCArray* other);
    void insertObject(CCObject* object, unsigned index);
    void replaceObjectAtIndex(unsigned index, CCObject* object);

    void removeLastObject(bool release = true) { removeObjectAtIndex(count() - 1, release); }
    void removeObject(CCObject* object, bool release = true) { removeObjectAtIndex(indexOfObject(object), release); }
    void removeObjectAtIndex(unsigned index, bool release = true);
    void removeObjectsInArray(const CCArray* other);

    /// Releases the last member first.
    void removeAllObjects();

    // The last member fills the hole.
    void fastRemoveObject(CCObject* object) { fastRemoveObjectAtIndex(indexOfObject(object)); }
    void fastRemoveObjectAtIndex(unsigned index);

    void exchangeObject(CCObject* first, CCObject* second);
    void exchangeObjectAtIndex(unsigned first, unsigned second);
    void reverseObjects();
    void reduceMemoryFootprint();

    void acceptDataVisitor(CCDataVisitor& visitor) const override;

protected:
    CCObject* copyInto() const override;

private:
    std::vector<Ref<CCObject>> m_members;

    /// What scripts are told. Memory follows the members instead, so that an absurd request costs nothing.
    unsigned m_capacity = 1;
};

} // namespace curtain
