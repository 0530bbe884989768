#include "base/compression.h"
#include "net/wire/io_handler.h"
#include "support/hex.h"
#include "support/net/client_checks.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using namespace net;

// {c: byte 0, a: short 300, p: {k: int 7}}, and the same after Python's zlib and after `openssl enc -aes-128-cbc`.
const std::string kBody = "12 0003  0001 63 02 00  0001 61 03 012c  0001 70 12 0001 0001 6b 04 00000007";
const std::string kPacket = "80 001c" + kBody;
const std::string kCompressed = "a0 0024 789c13626066604c666260604c6466d461602c1062606460cc666160606007001e070209";
// The body after Python's gzip, with the time 0: the server never sends it so.
const std::string kGzipped = "a0 0030 1f8b080000000000020313626066604c666260604c6466d461602c1062606460cc666160606007"
                             "00396488ec1c000000";
const std::string kEnciphered = "c0 0020 4a41e187510c36e1166ccc4b163bcf8b6724d7eb5bfe6e25461fa03f96dd9d7b";
const std::string kCompressedAndEnciphered = "e0 0030 456de421853abbe485d2dea0a86f4fa06fab8b1b816ca6fc25ae3c720fa0d767"
                                             "fba9dfc75b255344ac28c0f1126bf2cf";
const TLXCryptoKey kKey{fromHex("000102030405060708090a0b0c0d0e0f"), fromHex("101112131415161718191a1b1c1d1e1f")};
const Message kMessage{300, 0, {{"k", 7}}};

class Packets : public testing::Test, public TLXIOHandler::Transport {
protected:
    bool debug() const override { return isDebug; }
    bool connected() const override { return isConnected; }
    int mySelfId() const override { return userId; }
    std::int64_t nextUdpPacketId() const override { return 9; }
    void writePacket(ByteView packet, const Message&) override { written = toBytes(packet); }

    void dispatchRequest(const Message& message) override
    {
        messages.push_back(message);
        if (onDispatch)
            onDispatch();
    }

    bool read(const std::string& hex) { return handler.onDataRead(fromHex(hex)); }

    Bytes write(const Message& message)
    {
        written.clear();
        handler.onDataWrite(message);
        return written;
    }

    /// How many messages have come since the last call, all of which must be the sample.
    std::size_t takeSamples()
    {
        for (const Message& message : messages) {
            EXPECT_EQ(message.id, kMessage.id);
            EXPECT_EQ(message.content, kMessage.content);
        }
        return std::exchange(messages, {}).size();
    }

    ClientLog log;
    TLXIOHandler handler{*this};
    bool isDebug = false;
    bool isConnected = true;
    int userId = 5;
    std::function<void()> onDispatch;
    std::vector<Message> messages;
    Bytes written;
};

TEST(PacketHeader, EachFlagHasItsBit)
{
    EXPECT_EQ(PacketHeader::fromBinary(0xFF).encode(), 0xF8);
    EXPECT_EQ(PacketHeader::fromBinary(0x87).encode(), 0x80);
    const std::string rule = std::string(45, '-') + '\n';
    EXPECT_EQ(PacketHeader::fromBinary(0xB0).description(),
              rule + "Binary: \ttrue\nCompressed: \ttrue\nEncrypted: \tfalse\nTunnelkited: \ttrue\nBigSized: \tfalse\n"
                  + rule);
}

TEST_F(Packets, AreReadWhereverTheStreamIsCut)
{
    logger().setEnableConsoleTrace(false);
    handler.format.cryptoKey = kKey;
    const Bytes bytes = fromHex(kPacket + "88 0000001c" + kBody + kCompressed + kEnciphered + kCompressedAndEnciphered);
    const ByteView stream = bytes;
    for (std::size_t cut = 1; cut < stream.size(); ++cut) {
        ASSERT_TRUE(handler.onDataRead(stream.first(cut)) && handler.onDataRead(stream.subspan(cut)));
        EXPECT_EQ(takeSamples(), 5u) << "cut at " << cut;
    }
    for (std::size_t position = 0; position < stream.size(); ++position)
        ASSERT_TRUE(handler.onDataRead(stream.subspan(position, 1)));
    EXPECT_EQ(takeSamples(), 5u);
    EXPECT_EQ(log.text, "");
}

TEST_F(Packets, ABadOneIsDroppedAlone)
{
    const std::pair<std::string, const char*> cases[] = {
        {"80 0000", "Byte data is insufficient"},
        {"80 0003 120000", "Request rejected: No Controller ID in request!"},
        {"80 0008 12 0001 0001 63 02 00", "Request rejected: No Action ID in request!"},
        {"80 000e 12 0002 0001 63 02 00 0001 61 08 0000", "Request rejected: No Action ID in request!"},
        {"a0 0003 120000", "Can't inflate"},
        {kGzipped, "Can't inflate"},
        {"a0 0023 789c13626066604c666260604c6466d461602c1062606460cc666160606007001e0702", "Can't inflate"},
        // An empty body inflates to nothing, which then holds no object.
        {"a0 0000", "Byte data is insufficient"},
        {"c0 0003 120000", "Failed to decode encrypted packet"},
    };
    handler.format.cryptoKey = kKey;
    for (const auto& [packet, reason] : cases) {
        log.text.clear();
        EXPECT_TRUE(read(packet + kPacket));
        EXPECT_EQ(takeSamples(), 1u) << packet;
        EXPECT_TRUE(log.contains("WARN Exception onDataRead!!!\n") && log.contains(reason)) << log.text;
    }

    handler.format.cryptoKey.reset();
    onDispatch = [] { throw std::runtime_error("from a controller"); };
    EXPECT_TRUE(read(kEnciphered + kPacket + kPacket));
    EXPECT_EQ(takeSamples(), 2u);
}

TEST_F(Packets, AByteThatStartsNoPacketCostsTheRestOfItsChunk)
{
    EXPECT_TRUE(read(kPacket + "7f" + kPacket) && read("") && read(kPacket));
    EXPECT_EQ(takeSamples(), 2u);
    EXPECT_TRUE(log.contains("Unexpected header byte: 127"));
    EXPECT_TRUE(log.contains("Unexpected empty packet data"));
}

TEST_F(Packets, LengthsAndInflatedSizesHaveLimits)
{
    EXPECT_FALSE(read("88 ffffffff"));
    EXPECT_TRUE(read("88 0100"));
    EXPECT_FALSE(read("0001"));
    EXPECT_TRUE(read("88 01000000"));

    const Bytes bomb = ZipUtils::deflateMemory(Bytes((64 << 20) + 1));
    EXPECT_THROW(handler.format.unpack({{.compressed = true}, bomb}), TLXCodecException);
}

TEST_F(Packets, ADatagramLeavesAHalfReadPacketAlone)
{
    EXPECT_TRUE(read("80 00"));
    handler.onDatagramRead(fromHex(kPacket + "80 001c 12"));
    handler.onDatagramRead(fromHex(kPacket));
    EXPECT_TRUE(read("1c" + kBody));
    EXPECT_EQ(takeSamples(), 3u);
}

TEST_F(Packets, AreWrittenAsTheServerReadsThem)
{
    EXPECT_EQ(write(kMessage), fromHex(kPacket));

    const Message datagram{.id = 13, .targetController = 1, .isUDP = true};
    const std::string start = "80 0022 12 0004  0001 63 02 01  0001 75 04";
    const std::string end = "0001 69 05 0000000000000009  0001 70 12 0000";
    EXPECT_EQ(write(datagram), fromHex(start + "00000005" + end));
    userId = -7;
    EXPECT_EQ(write(datagram), fromHex(start + "ffffffff" + end));

    handler.format.cryptoKey = kKey;
    handler.format.compressionThreshold = 28;
    EXPECT_EQ(write(kMessage), fromHex(kEnciphered));
    handler.format.compressionThreshold = 27;
    EXPECT_EQ(write(kMessage), fromHex(kCompressedAndEnciphered));

    isConnected = false;
    EXPECT_EQ(write(kMessage), Bytes());
}

TEST(PacketFormat, TheSizeLimitLiesBetweenCompressingAndEnciphering)
{
    PacketFormat format{.cryptoKey = kKey};
    EXPECT_EQ(format.pack(Bytes(10'000)).size(), 3u + 10'016);
    EXPECT_THAT(thrownBy([&] { format.pack(Bytes(10'001)); }),
                testing::StartsWith("Outgoing message too big: 10001, Server limit is: 10000"));
    EXPECT_EQ(format.pack(Bytes(2'000'001)).front(), 0xE0);

    format.cryptoKey->key.pop_back();
    EXPECT_THAT(thrownBy([&] { format.pack({}); }), testing::StartsWith("Failed to encrypt outgoing packet"));
}

TEST(PacketFormat, OnlyABodyAbove65535BytesHasTheLongLength)
{
    const PacketFormat format{.maxMessageSize = 100'000};
    const auto start = [&](std::size_t size) { return toBytes(ByteView(format.pack(Bytes(size, 7))).first(5)); };
    EXPECT_EQ(start(65'535), fromHex("80 ffff 0707"));
    EXPECT_EQ(start(65'536), fromHex("88 00010000"));
}

TEST_F(Packets, DebugDumpsShowNoSecret)
{
    isDebug = true;
    const Bytes login = write({1, 0, {{"pw", "ZZZZ"}}});
    const Bytes command = write({13, 1, {{"c", "YYYY"}}});
    Bytes both = login;
    both.insert(both.end(), command.begin(), command.end());
    EXPECT_TRUE(handler.onDataRead(both));

    EXPECT_FALSE(log.contains("5a 5a")) << log.text;
    EXPECT_TRUE(log.contains("Data Write: " + packetDump(command, false)));
    EXPECT_TRUE(log.contains("Data Read: " + packetDump(command, false)));
    EXPECT_TRUE(log.contains(fmt::format("Data Read: Binary Size: {} ", login.size())));
}

} // namespace
} // namespace curtain::test
