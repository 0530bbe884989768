#pragma once

#include <span>
#include <string>
#include <string_view>

namespace curtain {

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

/// In document order.
using XmlAttributes = std::span<const XmlAttribute>;

/// Hears the elements and texts of a document, in order. The views are valid only during the call.
class CCSAXDelegator {
public:
    virtual ~CCSAXDelegator() = default;

    virtual void startElement(std::string_view name, XmlAttributes attributes) = 0;
    virtual void endElement(std::string_view name) = 0;

    /// Entities are resolved and white space is kept, but white space alone between two tags is not reported.
    virtual void textHandler(std::string_view text) = 0;
};

/// Walks an XML document for a delegator. Parsers share nothing, so any thread may use one, also within another's walk.
class CCSAXParser {
public:
    /// Documents are read as UTF-8, whatever is asked for.
    bool init(std::string_view /*encoding*/) { return true; }

    void setDelegator(CCSAXDelegator* delegator) { m_delegator = delegator; }

    /// False, before the delegator has heard anything, when the document is malformed or nests 100 deep.
    bool parse(const char* xml, std::size_t length) const;

    /// The same for a file, which is found through the search paths and may be enciphered.
    bool parse(const std::string& fileName) const;

private:
    CCSAXDelegator* m_delegator = nullptr;
};

} // namespace curtain
