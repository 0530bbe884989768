#include "net/wire/error_codes.h"
#include "net/wire/message.h"
#include "net/wire/text_encodings.h"
#include "support/net/client_checks.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using namespace net;
using namespace std::string_view_literals;
using testing::HasSubstr;
using testing::Not;

TEST(ErrorCodes, PlaceholdersAreFilledFromTheParameters)
{
    const auto message = [](int code, std::vector<std::string> params) {
        return TLXErrorCodes::getErrorMessage(code, &params);
    };
    EXPECT_EQ(message(6, {"{1}", "qd"}), "User: {1} is already logged in Zone: qd");
    EXPECT_EQ(message(14, {"3", "9"}), "Bad room name length. Min: 3, Max: 9, Your len: {2}");
    EXPECT_EQ(message(43, {}), "Unknown error code: 43");
    EXPECT_EQ(message(-1, {}), "Unknown error code: -1");
    EXPECT_EQ(TLXErrorCodes::getErrorMessage(28), "{0}");

    TLXErrorCodes::setErrorMessage(7, "{0}, {0}! {0");
    EXPECT_EQ(message(7, {"Full"}), "Full, Full! {0");
}

TEST(Message, ItsDescriptionSurvivesABraceInAText)
{
    EXPECT_EQ((Message{13, 1, {{"a", 1}}}.description()), "{ Message id: 13 }\n{Dump: }\n\n\t(int) a: 1\n");
    EXPECT_EQ((Message{13, 1, {{"a", "}"}}}.description()), "{ Message id: 13 }\n{Dump: }\n{(utf_string) a: }}");
}

TEST(Message, ItsDescriptionShowsNoSecret)
{
    for (const int id : {0, 1, 4, 6, 9, 302})
        EXPECT_THAT((Message{id, 0, {{"p", "hunter2"}}}.description()), Not(HasSubstr("hunter2")));
    EXPECT_THAT((Message{4, 0, {{"n", "lobby"}}}.description()), HasSubstr("lobby"));
    EXPECT_THAT((Message{1, 1, {{"p", "plain"}}}.description()), HasSubstr("plain"));
}

TEST(Logger, ADelegateMayLogAndThrow)
{
    struct Unruly : ILoggerEvents {
        void onDebugMessage(const LoggerEvent&) override
        {
            if (++calls < 10)
                logger().info("heard");
            throw std::runtime_error("broken");
        }
        int calls = 0;
    } delegate;
    logger().setDelegate(&delegate);

    EXPECT_NO_THROW(logger().warn("one"));
    EXPECT_NO_THROW(logger().warn("two"));
    EXPECT_EQ(delegate.calls, 2);
}

TEST(Logger, PrintsAndDispatchesWhatItsLevelAccepts)
{
    testing::internal::CaptureStderr();
    {
        const ClientLog log;
        logger().debug("dropped");
        logger().info("one");
        logger().log(static_cast<LogLevel>(250), "two");
        logger().setLoggingLevel(LogLevel::Warn);
        logger().info("dropped");
        logger().setEnableConsoleTrace(false);
        logger().warn("only sent");
        logger().setEnableConsoleTrace(true);
        logger().setEnableEventDispatching(false);
        logger().error("only printed");
        EXPECT_EQ(log.text, "INFO one\nUnknown two\nWARN only sent\n");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[TLX - INFO]one\n[TLX - Unknown]two\n[TLX - ERROR]only printed\n");
    EXPECT_EQ(logger().delegate(), nullptr);
}

TEST(TextEncodings, DigestAndEscapes)
{
    EXPECT_EQ(md5("abc\0ignored"sv), "900150983cd24fb0d6963f7d28e17f72"); // RFC 1321
    EXPECT_EQ(encodeString("aZ9-_.!~*'()+/=|& é"), "aZ9-_.!~*'()%2B%2F%3D%7C%26%20%C3%A9");
    EXPECT_EQ(decodeString("a%7cb+%C3%A9%zz%4"), "a|b+é%zz%4");
}

TEST(TextEncodings, Base64SkipsOnlyWhiteSpaceAndPadding)
{
    EXPECT_EQ(decodeBase64("QUJD\nRA=="), toBytes("ABCD"));
    EXPECT_EQ(decodeBase64("QU=JD RA"), toBytes("ABCD"));
    EXPECT_EQ(decodeBase64("QUJDR"), toBytes("ABC"));
    EXPECT_EQ(decodeBase64("Q"), Bytes());
    EXPECT_EQ(decodeBase64("QUJD\0*"sv), toBytes("ABC"));
    for (const char* bad : {"QU*JD", "QUJDR=", "QUJDé"})
        EXPECT_EQ(decodeBase64(bad), std::nullopt) << bad;
}

} // namespace
} // namespace curtain::test
