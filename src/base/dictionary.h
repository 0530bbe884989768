#pragma once

#include "base/ref.h"

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace curtain {

class CCArray;
class CCString;

/// One entry of a dictionary.
class CCDictElement {
public:
    /// Empty for an entry with an integer key.
    const std::string& getStrKey() const { return m_strKey; }

    /// 0 for an entry with a text key.
    std::intptr_t getIntKey() const { return m_intKey.value_or(0); }

    /// The key of either kind, an integer in decimal.
    std::string keyText() const { return m_intKey ? std::to_string(*m_intKey) : m_strKey; }

    CCObject* getObject() const { return m_object; }

private:
    friend class CCDictionary;

    std::string m_strKey;
    std::optional<std::intptr_t> m_intKey;
    Ref<CCObject> m_object;
};

/// Objects held under text or integer keys, in insertion order: `for (const CCDictElement& entry : *dictionary)`.
/// The first key decides how allKeys reports keys. One of the other kind is stored and found all the same.
class CCDictionary : public CCObject {
public:
    CCDictionary() = default;
    CCDictionary(const CCDictionary&) = delete;
    ~CCDictionary() override { removeAllObjects(); }

    static CCDictionary* create();

    /// A deep copy. Members that cannot be copied are shared.
    static CCDictionary* createWithDictionary(const CCDictionary* other);

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    unsigned count() const { return static_cast<unsigned>(m_entries.size()); }

    CCObject* objectForKey(std::string_view key) const;
    CCObject* objectForKey(std::intptr_t key) const;

    /// The object under the key, or null when there is none or it is no T.
    template <class T, class Key>
    T* get(const Key& key) const
    {
        return dynamic_cast<T*>(objectForKey(key));
    }

    /// The string under the key, or else an empty one. That one is autoreleased, so worker threads use `get`.
    CCString* valueForKey(std::string_view key) const;
    CCString* valueForKey(std::intptr_t key) const;

    /// CCString or CCInteger keys. Both answer null for an empty dictionary.
    CCArray* allKeys() const;
    CCArray* allKeysForObject(const CCObject* object) const;

    CCObject* randomObject() const;

    /// A key that gets another object moves to the end of the order. A null object changes nothing.
    void setObject(CCObject* object, std::string_view key);
    void setObject(CCObject* object, std::intptr_t key);

    void removeObjectForKey(std::string_view key);
    void removeObjectForKey(std::intptr_t key);
    void removeObjectForElement(const CCDictElement* element);
    void removeObjectsForKeys(const CCArray* keys);
    void removeAllObjects();

    void acceptDataVisitor(CCDataVisitor& visitor) const override;

protected:
    CCObject* copyInto() const override;

private:
    enum class KeyKind { None, Text, Integer };
    using Entries = std::list<CCDictElement>;

    Entries::iterator append(CCObject* object, KeyKind kind);
    void replace(Entries::iterator entry, CCObject* object);
    Ref<CCObject> boxedKey(const CCDictElement& entry) const;

    KeyKind m_keyKind = KeyKind::None;
    Entries m_entries;
    std::unordered_map<std::string_view, Entries::iterator> m_byText; // The views look into the entries.
    std::unordered_map<std::intptr_t, Entries::iterator> m_byInteger;
};

} // namespace curtain
