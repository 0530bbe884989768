/*
 * Parses a whole XML document into a tinyxml2 tree first, and only then walks that tree to call
 * the delegator. A malformed document is therefore refused before any callback runs.
 */
#include "files/sax_parser.h"

#include "files/file_utils.h"

#include <tinyxml2.h>

namespace curtain {

namespace {

class XmlSaxHander : public tinyxml2::XMLVisitor {
public:
    explicit XmlSaxHander(CCSAXDelegator& delegator)
        : m_delegator(delegator)
    {
    }

    bool VisitEnter(const tinyxml2::XMLElement& element, const tinyxml2::XMLAttribute* attribute) override
    {
        // The names and values are views into the document's tree, and the list itself ends with
        // this call.
        std::vector<XmlAttribute> attributes;
        for (; attribute; attribute = attribute->Next())
            attributes.push_back({attribute->Name(), attribute->Value()});
        m_delegator.startElement(element.Name(), attributes);
        // True lets the walk go on to the children and siblings.
        return true;
    }

    bool VisitExit(const tinyxml2::XMLElement& element) override
    {
        m_delegator.endElement(element.Name());
        return true;
    }

    bool Visit(const tinyxml2::XMLText& text) override
    {
        m_delegator.textHandler(text.Value());
        return true;
    }

private:
    CCSAXDelegator& m_delegator;
};

} // namespace

bool CCSAXParser::parse(const char* xml, std::size_t length) const
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // A document that holds just a comment parses without an error but has no root, hence the
    // second test.
    if (document.Parse(xml, length) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return false;
    // Without a delegator the call still tells whether the document is well formed.
    if (m_delegator) {
        XmlSaxHander handler(*m_delegator);
        document.Accept(&handler);
    }
    return true;
}

bool CCSAXParser::parse(const std::string& fileName) const
{
    const std::optional<Bytes> xml = ZAVerizuRuza::getFileData(fileName);
    return xml && parse(asText(*xml).data(), xml->size());
}

} // namespace curtain
