#include "base/boxed.h"

#include "base/bytes.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace curtain {

namespace {

constexpr std::size_t kMaxFormattedLength = 102'399;

} // namespace

CCString* CCString::create(const std::string& text)
{
    return makeAutoreleased<CCString>(text);
}

CCString* CCString::createWithBytes(const unsigned char* bytes, std::size_t length)
{
    if (!bytes)
        return nullptr;
    const std::string_view text = asText({bytes, length});
    return makeAutoreleased<CCString>(std::string(text.substr(0, text.find('\0'))));
}

CCString* CCString::createWithFormat(const char* format, ...)
{
    std::string buffer(kMaxFormattedLength + 1, '\0');
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    return makeAutoreleased<CCString>(buffer.c_str());
}

int CCString::compare(const std::string& other) const
{
    return std::strcmp(getCString(), other.c_str());
}

int CCString::intValue() const
{
    // Read wide and then wrapped, so that uintValue reaches 4294967295.
    return static_cast<int>(std::strtoll(getCString(), nullptr, 10));
}

double CCString::doubleValue() const
{
    return std::strtod(getCString(), nullptr);
}

bool CCString::boolValue() const
{
    return !m_text.empty() && m_text != "0" && m_text != "false";
}

bool CCString::isEqual(const CCObject* other) const
{
    const auto* string = dynamic_cast<const CCString*>(other);
    return string && string->m_text == m_text;
}

} // namespace curtain
