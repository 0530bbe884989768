#include "net/client/xml_parser.h"

#include "base/trim.h"
#include "files/sax_parser.h"

namespace curtain::net {

namespace {

class TreeBuilder : public CCSAXDelegator {
public:
    explicit TreeBuilder(XMLNode& document)
        : m_nodeStack{&document}
    {
    }

    void startElement(std::string_view name, XmlAttributes attributes) override
    {
        XMLNode& node = m_nodeStack.back()->children[std::string(name)].emplace_back();
        for (const XmlAttribute& attribute : attributes)
            node.attributes.emplace(attribute.name, attribute.value);
        m_nodeStack.push_back(&node);
    }

    void textHandler(std::string_view text) override { m_nodeText += text; }

    void endElement(std::string_view) override
    {
        if (!m_nodeText.empty())
            m_nodeStack.back()->text = trimmed(m_nodeText);
        m_nodeText.clear();
        m_nodeStack.pop_back();
    }

private:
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
    TreeBuilder builder(document);
    CCSAXParser parser;
    parser.setDelegator(&builder);
    if (!parser.parse(xml.data(), xml.size()))
        return std::nullopt;
    return document;
}

} // namespace curtain::net
