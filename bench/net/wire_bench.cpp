#include "net/wire/io_handler.h"
#include "net/wire/protocol_codec.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace curtain::net {
namespace {

struct CountingTransport : TLXIOHandler::Transport {
    bool debug() const override { return false; }
    bool connected() const override { return true; }
    int mySelfId() const override { return 0; }
    std::int64_t nextUdpPacketId() const override { return 0; }
    void dispatchRequest(const Message&) override { ++messages; }
    void writePacket(ByteView, const Message&) override { ++messages; }

    std::int64_t messages = 0;
};

/// The reader writes a line to standard error whenever a length field is cut.
class SilentStandardError {
public:
    SilentStandardError()
    {
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }

    ~SilentStandardError()
    {
        dup2(m_original, STDERR_FILENO);
        close(m_original);
    }

private:
    const int m_original = dup(STDERR_FILENO);
};

Bytes packetOf(const Message& message)
{
    return PacketFormat{PacketReader::kMaxPacketSize, PacketReader::kMaxPacketSize}.pack(
        TLXProtocolCodec::encode(message));
}

/// A command of a game, padded so that its packet has 200 bytes.
Message gameCommand()
{
    const auto withText = [](std::string text) {
        const TLXObject params{{"id", 1042},
                               {"x", 312},
                               {"y", 768},
                               {"speed", 1.5},
                               {"running", true},
                               {"name", "Ann"},
                               {"path", std::vector{1, 2, 3, 4, 5, 6}},
                               {"text", std::move(text)}};
        return Message{13, kExtensionControllerId, {{"c", "ClientCmd"}, {"r", 1}, {"p", params}}};
    };
    return withText(std::string(200 - packetOf(withText("")).size(), 'x'));
}

void readInChunks(benchmark::State& state, ByteView stream, std::size_t chunkSize)
{
    const SilentStandardError silence;
    CountingTransport transport;
    TLXIOHandler handler(transport);
    for (auto _ : state) {
        for (std::size_t start = 0; start < stream.size(); start += chunkSize)
            benchmark::DoNotOptimize(
                handler.onDataRead(stream.subspan(start, std::min(chunkSize, stream.size() - start))));
    }
    state.SetItemsProcessed(transport.messages);
    state.SetBytesProcessed(state.iterations() * stream.size());
}

/// The argument is the size of the chunks in which the stream arrives.
void readSmallMessages(benchmark::State& state)
{
    const Bytes packet = packetOf(gameCommand());
    Bytes stream;
    for (int i = 0; i < 1'000; ++i)
        stream.insert(stream.end(), packet.begin(), packet.end());
    readInChunks(state, stream, state.range());
}
BENCHMARK(readSmallMessages)->Arg(1)->Arg(1'024)->Arg(65'536)->Unit(benchmark::kMicrosecond);

/// The arguments are the sizes of the message and of the chunks. The bytes a second must not fall as the message grows.
void readOneBigMessage(benchmark::State& state)
{
    readInChunks(state, packetOf({.content = {{"bytes", Bytes(state.range(0))}}}), state.range(1));
}
BENCHMARK(readOneBigMessage)->ArgsProduct({{1 << 16, 1 << 22}, {1, 1'024}})->Unit(benchmark::kMicrosecond);

void writeSmallMessages(benchmark::State& state)
{
    CountingTransport transport;
    TLXIOHandler handler(transport);
    const Message message = gameCommand();
    for (auto _ : state)
        handler.onDataWrite(message);
    state.SetItemsProcessed(transport.messages);
}
BENCHMARK(writeSmallMessages);

} // namespace
} // namespace curtain::net
