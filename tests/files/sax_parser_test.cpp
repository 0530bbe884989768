/*
 * Drives a CCSAXParser over a bundle file with the fixture as its delegator: every callback
 * appends to one string, so a test compares the whole event stream, order included, in a single
 * expectation.
 */
#include "files/sax_parser.h"
#include "support/files/packed_data.h"
#include "support/files/test_bundle.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

struct SaxParser : testing::Test, CCSAXDelegator {
    void startElement(std::string_view name, XmlAttributes attributes) override
    {
        heard.append("(").append(name);
        for (const XmlAttribute& attribute : attributes)
            heard.append(" ").append(attribute.name).append("=").append(attribute.value);
    }
    void endElement(std::string_view name) override { heard.append(" /").append(name).append(")"); }
    void textHandler(std::string_view text) override { heard.append("[").append(text).append("]"); }

    bool parseFile(const std::string& content)
    {
        CCSAXParser parser;
        parser.setDelegator(this);
        bundle.write("map.xml", content);
        return parser.parse("map.xml");
    }

    const TestBundle bundle;
    std::string heard;
};

TEST_F(SaxParser, ReportsElementsAndTextsInDocumentOrder)
{
    const ScriptCipherInUse cipher;
    // Attributes keep their written order, b before a, and entities are decoded in values and
    // text, while the declaration and the comment leave nothing behind.
    EXPECT_TRUE(parseFile(enciphered(R"(<?xml version="1.0"?><map b="2" a="&lt;"><!-- no --><x/> 1 &amp; 2 </map>)")));
    EXPECT_EQ(heard, "(map b=2 a=<(x /x)[ 1 & 2 ] /map)");
}

TEST_F(SaxParser, AMalformedDocumentFailsUnheard)
{
    std::string bottomless;
    for (int i = 0; i < 100'000; ++i)
        bottomless += "<a>";
    for (const std::string& xml : std::vector<std::string>{"", "text", "<a><b/>", "<a><b></a></b>", bottomless})
        EXPECT_FALSE(parseFile(xml)) << xml.substr(0, 20);
    // All five parses share the string, so even the unclosed a, whose beginning is well formed,
    // may not be reported before its document fails.
    EXPECT_EQ(heard, "");
}

} // namespace
} // namespace curtain::test
