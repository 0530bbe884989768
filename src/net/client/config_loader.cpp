/*
 * Reads connection settings from an XML file of the bundle. Each setting is looked up by its
 * element name, and the type of the field picks the convert overload that parses the text. An
 * element that is missing or has no text leaves its field untouched.
 */
#include "net/client/config_loader.h"

#include "base/saturate.h"
#include "net/client/xml_parser.h"
#include "platform/folders.h"

#include <fmt/core.h>

#include <cstdlib>
#include <strings.h>

namespace curtain::net {

namespace {

void convert(const std::string& text, std::string& field)
{
    field = text;
}

// Parsing stops at the first character that is no digit, so "80x" gives 80. Text without a number
// gives 0, not the field's default.
void convert(const std::string& text, int& field)
{
    field = saturate(static_cast<double>(std::strtoll(text.c_str(), nullptr, 10)));
}

// Anything but "true", in whatever letter case, is false; "1" and "yes" are too.
void convert(const std::string& text, bool& field)
{
    field = strcasecmp(text.c_str(), "true") == 0;
}

// The text is in milliseconds: "700" becomes 0.7 seconds.
void convert(const std::string& text, platform::Seconds& field)
{
    field = std::chrono::duration<double, std::milli>(std::strtod(text.c_str(), nullptr));
}

ConfigData configIn(const XMLNode& document)
{
    // Without this element nothing is read, and the result still comes back, with an empty host
    // and port -1.
    const XMLNode* root = document.child("TallixConfig");
    const auto read = [root](const char* name, auto& field) {
        const XMLNode* element = root ? root->child(name) : nullptr;
        if (element && element->text)
            convert(*element->text, field);
    };

    ConfigData config{.host = "", .port = ConfigData::kNoPort};
    read("ip", config.host);
    read("port", config.port);
    read("udpHost", config.udpHost);
    read("udpPort", config.udpPort);
    read("zone", config.zone);
    read("debug", config.debug);
    read("useTunnelkit", config.useTunnelkit);
    read("httpPort", config.httpPort);
    read("tunnelkitPollingRate", config.tunnelkitPollingRate);
    return config;
}

} // namespace

std::string ConfigData::description() const
{
    return fmt::format("[Host: {} Port: {} Zone: {}]", host, port, zone);
}

std::optional<ConfigData> ConfigLoader::loadConfig(const std::string& fileName)
{
    const std::optional<Bytes> xml = platform::readFile(platform::folders().bundle + fileName);
    const std::optional<XMLNode> document = xml ? XMLParser::parseXMLString(asText(*xml)) : std::nullopt;
    if (!document)
        return std::nullopt;
    return configIn(*document);
}

} // namespace curtain::net
