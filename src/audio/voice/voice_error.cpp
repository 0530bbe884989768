/*
 * Carries the name and status of a failed call and prints them in readable form.
 */
#include "audio/voice/voice_error.h"

#include "base/byte_reader.h"
#include "base/system_log.h"

#include <fmt/core.h>

namespace curtain {

CAXException::CAXException(std::string_view failedOperation, std::int32_t status)
    : operation(failedOperation.substr(0, 255))
    , error(status)
{
}

std::string CAXException::formatError() const
{
    Bytes code;
    // In big-endian order 0x666D743F reads as 'fmt?', while 19 has zero bytes and comes out in
    // decimal.
    appendNumber(code, error, std::endian::big);
    if (std::all_of(code.begin(), code.end(), [](std::uint8_t byte) { return byte >= ' ' && byte <= '~'; }))
        return fmt::format("'{}'", asText(code));
    if (error > -200000 && error < 200000)
        return std::to_string(error);
    // Unsigned, so -200000 shows as 0xfffcf2c0.
    return fmt::format("{:#x}", static_cast<std::uint32_t>(error));
}

void CAXException::print() const
{
    systemLog(fmt::format("Error: {} ({})", operation, formatError()));
}

} // namespace curtain
