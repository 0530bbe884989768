/*
 * Implements the ordered key/value object. The entries lie in a vector in the order of their keys'
 * first use, and larger objects add a map from key to position. Lookups and changes go through
 * positionOf, which hides whether the map exists. Every change to the entries must keep the map in
 * step, since it holds positions and not pointers.
 */
#include "net/wire/tlx_object.h"

#include "net/wire/dump_formatter.h"
#include "net/wire/serializer.h"
#include "net/wire/tlx_array.h"

#include <algorithm>

namespace curtain::net {

namespace {

// Up to 32 entries are searched one by one; the 33rd makes put() build the index.
constexpr std::size_t kMaxUnindexedSize = 32;

} // namespace

TLXObject::TLXObject() = default;
TLXObject::TLXObject(TLXObject&&) noexcept = default;
TLXObject::~TLXObject() = default;

TLXObject::TLXObject(std::initializer_list<Entry> entries)
{
    reserve(entries.size());
    // Going through put() lets a repeated key overwrite its earlier value.
    for (const Entry& entry : entries)
        put(entry.key, entry.value);
}

TLXObject::TLXObject(const TLXObject& other)
    : m_entries(other.m_entries)
{
    // The index has a single owner and cannot be copied along, so the copy builds its own.
    rebuildIndex();
}

// The argument is already a copy or a moved value, so swapping cannot fail and assigning an object
// to itself works.
TLXObject& TLXObject::operator=(TLXObject other) noexcept
{
    m_entries.swap(other.m_entries);
    m_index.swap(other.m_index);
    return *this;
}

TLXObject TLXObject::newFromBinaryData(ByteView bytes)
{
    return binary2object(bytes);
}

Bytes TLXObject::toBinary() const
{
    return object2binary(*this);
}

std::string TLXObject::getDump(bool pretty) const
{
    return pretty ? prettyPrintDump(compactDump(*this)) : compactDump(*this);
}

std::string TLXObject::getHexDump() const
{
    return hexDump(toBinary());
}

std::vector<std::string> TLXObject::getKeys() const
{
    std::vector<std::string> keys;
    for (const Entry& entry : m_entries)
        keys.push_back(entry.key);
    return keys;
}

void TLXObject::reserve(std::size_t count)
{
    m_entries.reserve(count);
}

void TLXObject::removeElement(std::string_view key)
{
    const std::size_t position = positionOf(key);
    if (position == size())
        return;
    m_entries.erase(m_entries.begin() + position);
    // Every later entry has moved down by one, so the stored positions are stale. At 32 entries or
    // fewer the index goes away.
    rebuildIndex();
}

// The pointer lasts only until entries are added or removed, as the vector may move them.
const TLXDataWrapper* TLXObject::getData(std::string_view key) const
{
    const std::size_t position = positionOf(key);
    return position < size() ? &m_entries[position].value : nullptr;
}

void TLXObject::put(std::string_view key, TLXDataWrapper value)
{
    const std::size_t position = positionOf(key);
    if (position < size()) {
        m_entries[position].value = std::move(value);
        return;
    }
    m_entries.emplace_back(std::string(key), std::move(value));
    if (m_index)
        m_index->emplace(m_entries.back().key, position);
    else if (size() > kMaxUnindexedSize)
        rebuildIndex();
}

void TLXObject::putTLXArray(std::string_view key, TLXArray value)
{
    put(key, std::move(value));
}

bool TLXObject::operator==(const TLXObject& other) const
{
    // Keys are unique, so with equal sizes it is enough to look up one side's keys in the other.
    return size() == other.size() && std::all_of(begin(), end(), [&](const Entry& entry) {
               const TLXDataWrapper* counterpart = other.getData(entry.key);
               return counterpart && *counterpart == entry.value;
           });
}

std::size_t TLXObject::positionOf(std::string_view key) const
{
    // A failed search ends at end(), whose distance from begin() is size().
    if (!m_index)
        return std::find_if(begin(), end(), [&](const Entry& entry) { return entry.key == key; }) - begin();
    const auto found = m_index->find(key);
    return found == m_index->end() ? size() : found->second;
}

void TLXObject::rebuildIndex()
{
    m_index.reset();
    if (size() <= kMaxUnindexedSize)
        return;
    m_index = std::make_unique<Index>();
    for (std::size_t position = 0; position < size(); ++position)
        m_index->emplace(m_entries[position].key, position);
}

} // namespace curtain::net
