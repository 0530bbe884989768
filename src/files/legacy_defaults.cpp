#include "files/legacy_defaults.h"

#include "base/log.h"
#include "platform/folders.h"

#include <tinyxml2.h>

namespace curtain::legacy_defaults {

namespace {

/// Reads the file into the document and answers its root, or null when there is none.
tinyxml2::XMLElement* load(tinyxml2::XMLDocument& document)
{
    if (platform::folders().documents.empty() || !platform::pathExists(path()))
        return nullptr;
    const std::optional<Bytes> xml = platform::readFile(path());
    if (!xml) {
        CCEngineLog("can not read xml file");
        return nullptr;
    }
    document.Parse(asText(*xml).data(), xml->size());
    if (!document.RootElement())
        CCEngineLog("read root node error");
    return document.RootElement();
}

} // namespace

std::string path()
{
    return platform::folders().documents + "UserDefault.xml";
}

std::optional<std::string> find(const std::string& key)
{
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = load(document);
    if (root && !root->FirstChildElement())
        platform::removePath(path());
    const tinyxml2::XMLElement* element = root ? root->FirstChildElement(key.c_str()) : nullptr;
    if (!element)
        return std::nullopt;
    return element->FirstChild() ? element->FirstChild()->Value() : "";
}

bool remove(const std::string& key)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = load(document);
    if (!root)
        return true;
    // All of them, or a second element of the name would come back over the stored value.
    while (tinyxml2::XMLElement* element = root->FirstChildElement(key.c_str()))
        root->DeleteChild(element);

    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return platform::writeFileAtomically(path(), asBytes(printer.CStr()));
}

} // namespace curtain::legacy_defaults
