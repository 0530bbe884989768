#include "base/dictionary.h"

#include "base/array.h"
#include "base/boxed.h"
#include "base/nesting.h"
#include "base/random.h"

namespace curtain {

namespace {

template <class Index, class Key>
CCObject* lookUp(const Index& index, Key key)
{
    const auto found = index.find(key);
    return found == index.end() ? nullptr : found->second->getObject();
}

template <class Index, class Key>
void eraseEntry(std::list<CCDictElement>& entries, Index& index, Key key)
{
    const auto found = index.find(key);
    if (found == index.end())
        return;
    const auto entry = found->second;
    // Released last: its destructor may come back to this dictionary, or be the end of it.
    const Ref<CCObject> removed = entry->getObject();
    index.erase(found);
    entries.erase(entry);
}

CCString* orEmpty(CCString* string)
{
    return string ? string : CCString::create("");
}

} // namespace

CCDictionary* CCDictionary::create()
{
    return makeAutoreleased<CCDictionary>();
}

CCDictionary* CCDictionary::createWithDictionary(const CCDictionary* other)
{
    return copyOf(other).autorelease();
}

CCObject* CCDictionary::objectForKey(std::string_view key) const
{
    return lookUp(m_byText, key);
}

CCObject* CCDictionary::objectForKey(std::intptr_t key) const
{
    return lookUp(m_byInteger, key);
}

CCString* CCDictionary::valueForKey(std::string_view key) const
{
    return orEmpty(get<CCString>(key));
}

CCString* CCDictionary::valueForKey(std::intptr_t key) const
{
    return orEmpty(get<CCString>(key));
}

CCArray* CCDictionary::allKeys() const
{
    if (m_entries.empty())
        return nullptr;
    CCArray* keys = CCArray::createWithCapacity(count());
    for (const CCDictElement& entry : m_entries)
        keys->addObject(boxedKey(entry));
    return keys;
}

CCArray* CCDictionary::allKeysForObject(const CCObject* object) const
{
    if (m_entries.empty())
        return nullptr;
    CCArray* keys = CCArray::create();
    for (const CCDictElement& entry : m_entries) {
        if (entry.getObject() == object)
            keys->addObject(boxedKey(entry));
    }
    return keys;
}

CCObject* CCDictionary::randomObject() const
{
    return m_entries.empty() ? nullptr : std::next(begin(), randomIndex(count()))->getObject();
}

void CCDictionary::setObject(CCObject* object, std::string_view key)
{
    if (!object)
        return;
    if (const auto found = m_byText.find(key); found != m_byText.end())
        return replace(found->second, object);
    const auto entry = append(object, KeyKind::Text);
    entry->m_strKey = key;
    m_byText.emplace(entry->m_strKey, entry);
}

void CCDictionary::setObject(CCObject* object, std::intptr_t key)
{
    if (!object)
        return;
    if (const auto found = m_byInteger.find(key); found != m_byInteger.end())
        return replace(found->second, object);
    const auto entry = append(object, KeyKind::Integer);
    entry->m_intKey = key;
    m_byInteger.emplace(key, entry);
}

void CCDictionary::removeObjectForKey(std::string_view key)
{
    eraseEntry(m_entries, m_byText, key);
}

void CCDictionary::removeObjectForKey(std::intptr_t key)
{
    eraseEntry(m_entries, m_byInteger, key);
}

void CCDictionary::removeObjectForElement(const CCDictElement* element)
{
    if (!element)
        return;
    if (element->m_intKey)
        removeObjectForKey(*element->m_intKey);
    else
        removeObjectForKey(element->m_strKey);
}

void CCDictionary::removeObjectsForKeys(const CCArray* keys)
{
    if (!keys)
        return;
    // A removed member may be all that holds the keys, or this dictionary.
    const Ref<CCDictionary> self = this;
    const std::vector<Ref<CCObject>> heldKeys(keys->begin(), keys->end());
    for (CCObject* key : heldKeys) {
        if (const auto* text = dynamic_cast<CCString*>(key))
            removeObjectForKey(text->text());
        else if (const auto* number = dynamic_cast<CCInteger*>(key))
            removeObjectForKey(number->getValue());
    }
}

void CCDictionary::removeAllObjects()
{
    std::vector<Ref<CCObject>> members;
    for (CCDictElement& entry : m_entries)
        members.push_back(std::move(entry.m_object));
    m_byText.clear();
    m_byInteger.clear();
    m_entries.clear();
    releaseMembers(std::move(members));
}

void CCDictionary::acceptDataVisitor(CCDataVisitor& visitor) const
{
    visitor.visit(*this);
}

CCObject* CCDictionary::copyInto() const
{
    const OpenContainer open(*this);
    auto copy = makeRef<CCDictionary>();
    copy->m_keyKind = m_entries.empty() ? KeyKind::None : m_keyKind;
    for (const CCDictElement& entry : m_entries) {
        const Ref<CCObject> member = copyOrShare(*entry.m_object);
        if (entry.m_intKey)
            copy->setObject(member, *entry.m_intKey);
        else
            copy->setObject(member, entry.m_strKey);
    }
    return copy.detach();
}

CCDictionary::Entries::iterator CCDictionary::append(CCObject* object, KeyKind kind)
{
    if (m_keyKind == KeyKind::None)
        m_keyKind = kind;
    const auto entry = m_entries.emplace(end());
    entry->m_object = object;
    return entry;
}

void CCDictionary::replace(Entries::iterator entry, CCObject* object)
{
    if (entry->m_object == object)
        return;
    m_entries.splice(end(), m_entries, entry);
    entry->m_object = object;
}

Ref<CCObject> CCDictionary::boxedKey(const CCDictElement& entry) const
{
    if (m_keyKind == KeyKind::Integer)
        return makeRef<CCInteger>(static_cast<int>(entry.getIntKey()));
    return makeRef<CCString>(entry.getStrKey());
}

} // namespace curtain
