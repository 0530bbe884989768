#pragma once

#include "net/wire/typed_getters.h"

#include <map>

namespace curtain::net {

/// The typed key/value object that every message of the game server is made of. It is a plain value: what is put in is
/// copied or moved. Keys keep the order in which they were first put.
class TLXObject : public TypedGetters<TLXObject, std::string_view> {
public:
    struct Entry {
        std::string key;
        TLXDataWrapper value;
    };

    TLXObject();
    /// `TLXObject{{"name", "Ann"}, {"id", 7}}`; the C++ type of each value chooses its type id.
    TLXObject(std::initializer_list<Entry> entries);
    TLXObject(const TLXObject& other);
    TLXObject(TLXObject&&) noexcept;
    TLXObject& operator=(TLXObject other) noexcept;
    ~TLXObject();

    /// Both throw `TLXCodecException`.
    static TLXObject newFromBinaryData(ByteView bytes);
    Bytes toBinary() const;

    /// The pretty form throws `TLXException` when braces in the texts do not balance.
    std::string getDump(bool pretty) const;
    std::string getHexDump() const;

    std::size_t size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    std::vector<std::string> getKeys() const;
    void reserve(std::size_t count);

    bool containsKey(std::string_view key) const { return getData(key) != nullptr; }
    /// Also true for a missing key.
    bool isNull(std::string_view key) const { return !valueAt(key).hasValue(); }
    void removeElement(std::string_view key);

    /// Null for a missing key.
    const TLXDataWrapper* getData(std::string_view key) const;

    /// 0 when missing. Only `getUnsignedByte` narrows: the server's action ids are shorts that are read as bytes.
    int getInt(std::string_view key) const { return valueAt(key).asNumber<std::int32_t>().value_or(0); }
    int getShort(std::string_view key) const { return getInt(key); }
    int getByte(std::string_view key) const { return getInt(key); }
    int getUnsignedByte(std::string_view key) const { return getInt(key) & 0xFF; }

    void put(std::string_view key, TLXDataWrapper value);
    void putNull(std::string_view key) { put(key, {}); }
    void putBool(std::string_view key, bool value) { put(key, value); }
    void putByte(std::string_view key, std::int64_t value) { put(key, TLXDataWrapper::ofByte(value)); }
    void putShort(std::string_view key, std::int64_t value) { put(key, TLXDataWrapper::ofShort(value)); }
    void putInt(std::string_view key, std::int64_t value) { put(key, static_cast<std::int32_t>(value)); }
    void putLong(std::string_view key, std::int64_t value) { put(key, value); }
    void putFloat(std::string_view key, float value) { put(key, value); }
    void putDouble(std::string_view key, double value) { put(key, value); }
    void putUtfString(std::string_view key, std::string value) { put(key, std::move(value)); }
    void putBoolArray(std::string_view key, std::vector<bool> value) { put(key, std::move(value)); }
    void putByteArray(std::string_view key, Bytes value) { put(key, std::move(value)); }
    void putShortArray(std::string_view key, std::vector<std::int16_t> value) { put(key, std::move(value)); }
    void putIntArray(std::string_view key, std::vector<std::int32_t> value) { put(key, std::move(value)); }
    void putLongArray(std::string_view key, std::vector<std::int64_t> value) { put(key, std::move(value)); }
    void putFloatArray(std::string_view key, std::vector<float> value) { put(key, std::move(value)); }
    void putDoubleArray(std::string_view key, std::vector<double> value) { put(key, std::move(value)); }
    void putUtfStringArray(std::string_view key, std::vector<std::string> value) { put(key, std::move(value)); }
    void putTLXArray(std::string_view key, TLXArray value);
    void putTLXObject(std::string_view key, TLXObject value) { put(key, std::move(value)); }
    void putClass(std::string_view key, std::shared_ptr<SerializableTLXType> value) { put(key, std::move(value)); }

    /// The same keys with equal values, in any order.
    bool operator==(const TLXObject& other) const;

private:
    using Index = std::map<std::string, std::size_t, std::less<>>;

    /// `size()` for a missing key.
    std::size_t positionOf(std::string_view key) const;
    void rebuildIndex();

    std::vector<Entry> m_entries;
    /// Only for objects that are too large to search from the start.
    std::unique_ptr<Index> m_index;
};

} // namespace curtain::net
