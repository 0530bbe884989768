/*
 * Implements the list on top of a vector of wrapped values. Reads go through getWrappedElementAt,
 * the one place that checks an index, and the other methods build on its null result. Binary and
 * dump forms are left to the serializer and the formatter, and the hex dump shows the same bytes
 * that toBinary gives.
 */
#include "net/wire/tlx_array.h"

#include "net/wire/dump_formatter.h"
#include "net/wire/exceptions.h"
#include "net/wire/serializer.h"
#include "net/wire/tlx_object.h"

#include <algorithm>

namespace curtain::net {

namespace {

/// Both views must agree: a double alone cannot tell large integers apart, and an integer alone no fractions.
bool isSameNumber(const TLXDataWrapper& one, const TLXDataWrapper& other)
{
    const auto real = one.asNumber<double>();
    // Without the test of the first operand, two values that are no numbers would both be empty
    // and count as equal.
    return real && real == other.asNumber<double>() && one.asNumber<std::int64_t>() == other.asNumber<std::int64_t>();
}

} // namespace

TLXArray TLXArray::of(std::vector<TLXDataWrapper> elements)
{
    TLXArray array;
    array.m_elements = std::move(elements);
    return array;
}

TLXArray TLXArray::newFromBinaryData(ByteView bytes)
{
    return binary2array(bytes);
}

Bytes TLXArray::toBinary() const
{
    return array2binary(*this);
}

std::string TLXArray::getDump(bool pretty) const
{
    return pretty ? prettyPrintDump(compactDump(*this)) : compactDump(*this);
}

std::string TLXArray::getHexDump() const
{
    return hexDump(toBinary());
}

bool TLXArray::contains(const TLXDataWrapper& value) const
{
    // Only the value asked for is refused. Arrays and objects among the elements are simply
    // compared.
    if (value.asArray() || value.asObject())
        throw TLXException("ITLXArray and ITLXObject are not supported by this method.");
    return std::any_of(begin(), end(),
                       [&](const TLXDataWrapper& element) { return element == value || isSameNumber(element, value); });
}

TLXDataWrapper TLXArray::removeElementAt(std::int64_t index)
{
    if (!getWrappedElementAt(index))
        return {};
    // Moved out before erase() shifts the later elements down over it.
    TLXDataWrapper removed = std::move(m_elements[index]);
    m_elements.erase(m_elements.begin() + index);
    return removed;
}

const TLXDataWrapper* TLXArray::getWrappedElementAt(std::int64_t index) const
{
    return index >= 0 && index < std::ssize(m_elements) ? &m_elements[index] : nullptr;
}

const TLXDataWrapper* TLXArray::getElementAt(std::int64_t index) const
{
    const TLXDataWrapper* element = getWrappedElementAt(index);
    return element && element->hasValue() ? element : nullptr;
}

int TLXArray::getInt(std::int64_t index) const
{
    const TLXDataWrapper* element = getWrappedElementAt(index);
    if (!element)
        return -1;
    // An element that has a value but no number, such as a text, gives -1 like a missing one.
    return element->hasValue() ? element->asNumber<std::int32_t>().value_or(-1) : 0;
}

void TLXArray::add(TLXDataWrapper value)
{
    m_elements.push_back(std::move(value));
}

// Defined here because wrapping the value needs the complete TLXObject type.
void TLXArray::addTLXObject(TLXObject value)
{
    add(std::move(value));
}

} // namespace curtain::net
