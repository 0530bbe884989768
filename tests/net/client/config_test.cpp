#include "listener.h"
#include "net/client/tallix2x_client.h"
#include "net/client/xml_parser.h"
#include "platform/folders.h"
#include "support/net/client_checks.h"
#include "support/net/loopback_server.h"
#include "support/scratch_folder.h"

namespace curtain::test {
namespace {

using namespace net;

class ConfigFile : public testing::Test {
protected:
    ConfigFile() { platform::setFolders({bundle.path(), bundle.path("documents"), bundle.path("caches")}); }

    void write(const std::string& elements)
    {
        bundle.write("tlx-config.xml", "<?xml version='1.0'?>\n<TallixConfig>\n" + elements + "\n</TallixConfig>");
    }

    ScratchFolder bundle;
    Listener app;
    Tallix2XClient client{false, &app};
};

TEST(XMLParser, BuildsATreeOfAttributesChildrenAndTrimmedTexts)
{
    const auto document = XMLParser::parseXMLString("<a><b>\n x &amp; y\t</b><c id='7'/><b>2</b><b>3</b></a>");
    ASSERT_TRUE(document && document->child("a"));
    const XMLNode& root = *document->child("a");
    ASSERT_EQ(root.children.at("b").size(), 3u);
    EXPECT_EQ(root.child("b")->text, "x & y");
    EXPECT_EQ(root.children.at("b")[2].text, "3");
    EXPECT_EQ(root.child("c")->attributes.at("id"), "7");
    EXPECT_EQ(root.child("c")->text, std::nullopt);
}

TEST(XMLParser, WhiteSpaceAloneIsTextAndTextCountsForTheNextElementToEnd)
{
    const auto document = XMLParser::parseXMLString(
        "<TallixConfig>\n  <ip>\n    127.0.0.1\n  </ip>\n  <port>\n    9339\n  </port>\n</TallixConfig>");
    ASSERT_TRUE(document && document->child("TallixConfig"));
    const XMLNode& root = *document->child("TallixConfig");
    EXPECT_EQ(root.child("ip")->text, "127.0.0.1");
    EXPECT_EQ(root.child("port")->text, "9339");
    EXPECT_EQ(root.text, "");

    const auto mixed = XMLParser::parseXMLString("<a>x<b/> <c/>y<d/></a>");
    ASSERT_TRUE(mixed && mixed->child("a"));
    const XMLNode& a = *mixed->child("a");
    EXPECT_EQ(std::tuple(a.child("b")->text, a.child("c")->text, a.child("d")->text, a.text),
              std::tuple("x", "", "y", std::nullopt));
}

TEST(XMLParser, ADocumentMayNestAHundredDeep)
{
    const auto nested = [](int depth) {
        std::string xml;
        for (int level = 0; level < depth; ++level)
            xml += "<e>";
        for (int level = 0; level < depth; ++level)
            xml += "</e>";
        return XMLParser::parseXMLString(xml).has_value();
    };
    EXPECT_TRUE(nested(100));
    EXPECT_FALSE(nested(101));
    EXPECT_FALSE(XMLParser::parseXMLString("<a><b></a>") || XMLParser::parseXMLString(""));
}

TEST_F(ConfigFile, EachElementSetsItsField)
{
    write("<ip> example.org </ip><port>9339x</port><zone>qd</zone><udpHost>udp.example.org</udpHost>"
          "<udpPort>99999999999</udpPort><debug>TRUE</debug><useTunnelkit>yes</useTunnelkit><httpPort>81</httpPort>"
          "<httpsPort>444</httpsPort><tunnelkitPollingRate>300.5</tunnelkitPollingRate>");
    client.loadConfig("tlx-config.xml", false);
    EXPECT_TRUE(app.hears({"configLoadSuccess cfg=[Host: example.org Port: 9339 Zone: qd]"}));
    EXPECT_FALSE(client.isConnecting());

    const ConfigData& config = client.config().value();
    EXPECT_EQ(
        std::tie(config.udpHost, config.udpPort, config.debug, config.useTunnelkit, config.httpPort, config.httpsPort),
        std::tuple("udp.example.org", 2147483647, true, false, 81, 8443));
    EXPECT_DOUBLE_EQ(config.tunnelkitPollingRate.count(), 0.3005);
}

TEST_F(ConfigFile, MissingElementsKeepTheirDefaultsAndTheClientConnects)
{
    LoopbackServer server;
    write(fmt::format("<ip>127.0.0.1</ip><port>{}</port><zone>qd</zone><debug/>", server.port()));
    client.loadConfig();
    EXPECT_TRUE(app.hears({fmt::format("configLoadSuccess cfg=[Host: 127.0.0.1 Port: {} Zone: qd]", server.port()),
                           "connection success=true"}));

    const ConfigData& config = client.config().value();
    EXPECT_EQ(std::tie(config.udpPort, config.debug, config.useTunnelkit, config.httpPort),
              std::tuple(-1, false, true, 8080));
    EXPECT_DOUBLE_EQ(config.tunnelkitPollingRate.count(), 0.7);
}

TEST_F(ConfigFile, TheHostThePortAndTheZoneAreRequired)
{
    const std::pair<std::string, std::string> cases[] = {
        {"<port>1</port><zone>z</zone>", "Invalid Host/IpAddress in config"},
        {"<ip>h</ip><zone>z</zone>", "Invalid TCP port in config"},
        {"<ip>h</ip><port>65536</port><zone>z</zone>", "Invalid TCP port in config"},
        {"<ip>h</ip><port>1</port>", "Invalid Zone name in config"},
    };
    for (const auto& [elements, error] : cases) {
        write(elements);
        EXPECT_EQ(thrownBy([&] { client.loadConfig(); }), "ArgumentError: " + error);
    }
    EXPECT_FALSE(client.config());
    EXPECT_TRUE(app.events.empty());
}

TEST_F(ConfigFile, AMissingOrMalformedFileIsAFailure)
{
    client.loadConfig();
    write("<ip>h</ip><port>1</port><zone>z");
    client.loadConfig();
    EXPECT_TRUE(app.hears({"configLoadFailure", "configLoadFailure"}));
    EXPECT_FALSE(client.config());
}

TEST_F(ConfigFile, TheListenerMayDestroyTheClientBeforeItConnects)
{
    const std::string success = "configLoadSuccess cfg=[Host: 127.0.0.1 Port: 0 Zone: z]";
    write("<ip>127.0.0.1</ip><port>0</port><zone>z</zone>");
    auto doomed = std::make_unique<Tallix2XClient>(false, &app);
    app.on(success, [&] { doomed.reset(); });
    doomed->loadConfig();
    EXPECT_TRUE(app.hears({success}));
    EXPECT_TRUE(app.hearsNothingMore());
}

} // namespace
} // namespace curtain::test
