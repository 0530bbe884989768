#include "authoring/documents/document_input.h"

#include <utility>

namespace curtain {

namespace {

[[noreturn]] void failTooLarge()
{
    throw DocumentError("CCBReader: the document has an integer of more than 32 bits");
}

template <class Integer>
Integer narrow(std::int64_t value)
{
    if (!std::in_range<Integer>(value))
        failTooLarge();
    return static_cast<Integer>(value);
}

} // namespace

ByteView DocumentInput::take(std::size_t count)
{
    const ByteView bytes = m_bytes.take(count);
    if (!m_bytes.ok())
        throw DocumentError("CCBReader: the document ends too early");
    return bytes;
}

/// An Elias gamma code: n zeros, then a number of n + 1 bits from its top. Bytes are used from their lowest bit, and
/// what is left of the last one is padding.
std::int64_t DocumentInput::readGammaCode()
{
    unsigned bitsRead = 0;
    std::uint8_t byte = 0;
    const auto readBit = [&] {
        if (bitsRead % 8 == 0)
            byte = readByte();
        return byte >> bitsRead++ % 8 & 1;
    };

    int zeros = 0;
    while (!readBit()) {
        if (++zeros > 32)
            failTooLarge();
    }
    std::int64_t value = 1;
    for (; zeros > 0; --zeros)
        value = value << 1 | readBit();
    return value;
}

unsigned DocumentInput::readEncodedUnsigned()
{
    return narrow<unsigned>(readGammaCode() - 1);
}

int DocumentInput::readEncodedInt()
{
    const std::int64_t code = readGammaCode();
    return narrow<int>(code % 2 == 1 ? code / 2 : -(code / 2));
}

float DocumentInput::readCompactFloat()
{
    static constexpr float kCommonValues[] = {0, 1, -1, 0.5f};
    static constexpr std::uint8_t kWholeNumber = 4;

    const std::uint8_t form = readByte();
    if (form < std::size(kCommonValues))
        return kCommonValues[form];
    return form == kWholeNumber ? static_cast<float>(readEncodedInt()) : ByteReader(take(4)).read<float>();
}

std::string DocumentInput::readUTF8()
{
    const std::string_view text = asText(take(ByteReader(take(2), std::endian::big).read<std::uint16_t>()));
    return std::string(text.substr(0, text.find('\0')));
}

void DocumentInput::readStringCache()
{
    for (unsigned count = readEncodedUnsigned(); count > 0; --count)
        m_strings.push_back(readUTF8());
}

const std::string& DocumentInput::readStringRef()
{
    const unsigned index = readEncodedUnsigned();
    if (index >= m_strings.size())
        throw DocumentError("CCBReader: the document refers to a string that it does not have");
    return m_strings[index];
}

} // namespace curtain
