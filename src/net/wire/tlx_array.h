#pragma once

#include "net/wire/typed_getters.h"

namespace curtain::net {

/// The typed list of the game server's protocol, a plain value like `TLXObject`. An index out of range reads as
/// missing.
class TLXArray : public TypedGetters<TLXArray, std::int64_t> {
public:
    /// `TLXArray::of({7, "Ann"})`; the C++ type of each value chooses its type id.
    static TLXArray of(std::vector<TLXDataWrapper> elements);

    /// Both throw `TLXCodecException`.
    static TLXArray newFromBinaryData(ByteView bytes);
    Bytes toBinary() const;

    /// The pretty form throws `TLXException` when braces in the texts do not balance.
    std::string getDump(bool pretty) const;
    std::string getHexDump() const;

    std::size_t size() const { return m_elements.size(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

    /// Numbers compare by value, whatever their types. Asking for an array or an object throws `TLXException`.
    bool contains(const TLXDataWrapper& value) const;
    /// True for the type NULL and for an index out of range, but not for a string without a text.
    bool isNull(std::int64_t index) const { return valueAt(index).type() == TLXDataType::Null; }
    /// The removed element; a NULL for an index out of range.
    TLXDataWrapper removeElementAt(std::int64_t index);

    /// Null for an index out of range.
    const TLXDataWrapper* getWrappedElementAt(std::int64_t index) const;
    /// Null also for an element without a value.
    const TLXDataWrapper* getElementAt(std::int64_t index) const;

    /// -1 when missing, 0 for an element without a value. Unlike in an object, it is `getByte` that narrows.
    int getInt(std::int64_t index) const;
    int getShort(std::int64_t index) const { return getInt(index); }
    int getUnsignedByte(std::int64_t index) const { return getInt(index); }
    int getByte(std::int64_t index) const { return getInt(index) & 0xFF; }

    void add(TLXDataWrapper value);
    void addNull() { add({}); }
    void addBool(bool value) { add(value); }
    void addByte(std::int64_t value) { add(TLXDataWrapper::ofByte(value)); }
    void addShort(std::int64_t value) { add(TLXDataWrapper::ofShort(value)); }
    void addInt(std::int64_t value) { add(static_cast<std::int32_t>(value)); }
    void addLong(std::int64_t value) { add(value); }
    void addFloat(float value) { add(value); }
    void addDouble(double value) { add(value); }
    void addUtfString(std::string value) { add(std::move(value)); }
    void addBoolArray(std::vector<bool> value) { add(std::move(value)); }
    void addByteArray(Bytes value) { add(std::move(value)); }
    void addShortArray(std::vector<std::int16_t> value) { add(std::move(value)); }
    void addIntArray(std::vector<std::int32_t> value) { add(std::move(value)); }
    void addLongArray(std::vector<std::int64_t> value) { add(std::move(value)); }
    void addFloatArray(std::vector<float> value) { add(std::move(value)); }
    void addDoubleArray(std::vector<double> value) { add(std::move(value)); }
    void addUtfStringArray(std::vector<std::string> value) { add(std::move(value)); }
    void addTLXArray(TLXArray value) { add(std::move(value)); }
    void addTLXObject(TLXObject value);
    void addClass(std::shared_ptr<SerializableTLXType> value) { add(std::move(value)); }

    bool operator==(const TLXArray& other) const { return m_elements == other.m_elements; }

private:
    friend TypedGetters;
    const TLXDataWrapper* getData(std::int64_t index) const { return getWrappedElementAt(index); }

    std::vector<TLXDataWrapper> m_elements;
};

} // namespace curtain::net
