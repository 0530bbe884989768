#include "net/client/xml_parser.h"

#include "base/trim.h"

#include <expat.h>

#include <memory>

namespace curtain::net {

namespace {

/// Builds the tree from a parser that reports all character data, white space alone included, so that an element whose
/// last child is followed by line ends gets its text, the empty one.
class TreeBuilder {
public:
    explicit TreeBuilder(XMLNode& document)
        : m_nodeStack{&document}
    {
    }

    /// False when the document is malformed or nests too deep.
    bool parse(std::string_view xml)
    {
        const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
        if (!parser)
            return false;
        m_parser = parser.get();
        XML_SetUserData(m_parser, this);
        XML_SetElementHandler(m_parser, startElement, endElement);
        XML_SetCharacterDataHandler(m_parser, characters);
        // Expat takes an int length, so a longer text goes in slices.
        constexpr std::size_t kSlice = std::size_t{1} << 30;
        do {
            const std::string_view slice = xml.substr(0, kSlice);
            xml.remove_prefix(slice.size());
            if (XML_Parse(m_parser, slice.data(), static_cast<int>(slice.size()), xml.empty()) != XML_STATUS_OK)
                return false;
        } while (!xml.empty());
        return true;
    }

private:
    // As deep as the engine's own XML reader goes; the tree is freed recursively.
    static constexpr std::size_t kMaxDepth = 100;

    static void startElement(void* user, const XML_Char* name, const XML_Char** attributes)
    {
        auto& self = *static_cast<TreeBuilder*>(user);
        if (self.m_isStopped || self.m_nodeStack.size() > kMaxDepth) {
            self.m_isStopped = true;
            return static_cast<void>(XML_StopParser(self.m_parser, XML_FALSE));
        }
        XMLNode& node = self.m_nodeStack.back()->children[name].emplace_back();
        for (; attributes[0]; attributes += 2)
            node.attributes.emplace(attributes[0], attributes[1]);
        self.m_nodeStack.push_back(&node);
    }

    static void characters(void* user, const XML_Char* text, int length)
    {
        static_cast<TreeBuilder*>(user)->m_nodeText.append(text, static_cast<std::size_t>(length));
    }

    static void endElement(void* user, const XML_Char*)
    {
        auto& self = *static_cast<TreeBuilder*>(user);
        // A stopped parser may still report the end of the element that it refused.
        if (self.m_isStopped)
            return;
        if (!self.m_nodeText.empty())
            self.m_nodeStack.back()->text = trimmed(self.m_nodeText);
        self.m_nodeText.clear();
        self.m_nodeStack.pop_back();
    }

    XML_Parser m_parser = nullptr;
    bool m_isStopped = false;
    std::vector<XMLNode*> m_nodeStack;
    std::string m_nodeText;
};

} // namespace

const XMLNode* XMLNode::child(const std::string& name) const
{
    const auto found = children.find(name);
    return found == children.end() ? nullptr : &found->second.front();
}

std::optional<XMLNode> XMLParser::parseXMLString(std::string_view xml)
{
    XMLNode document;
    if (!TreeBuilder(document).parse(xml))
        return std::nullopt;
    return document;
}

} // namespace curtain::net
