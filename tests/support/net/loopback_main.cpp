// The loopback game server as a program, for the showcase's lobby. It serves until it is killed.

#include "support/net/loopback_server.h"

#include <charconv>
#include <cstdio>

namespace {

// Takes the text only if all of it is a number from 0 to 65535: "80x" leaves a rest and "70000" is
// out of range, so both give nothing.
std::optional<std::uint16_t> parsePort(std::string_view text)
{
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc() && end == text.end() ? std::optional(port) : std::nullopt;
}

[[noreturn]] void serve(int port)
{
    curtain::test::LoopbackServer server(port);
    // The program runs without end, and a list of requests would grow with it.
    server.options.keepsRequests = false;
    server.options.reconnectionSeconds = 10;
    std::printf("Listening on 127.0.0.1:%d\n", server.port());
    // Output to a pipe is buffered, so a waiting parent process would not see the line.
    std::fflush(stdout);
    for (;;)
        curtain::platform::turnRunLoop(std::chrono::hours(1));
}

} // namespace

int main(int argc, char** argv)
{
    const auto port = argc == 2 ? parsePort(argv[1]) : std::nullopt;
    if (!port) {
        std::fputs("usage: loopback_server PORT   (0 takes a free one)\n", stderr);
        return 2;
    }
    try {
        // Comes back only by an exception, such as for a port already taken.
        serve(*port);
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "loopback_server: %s\n", exception.what());
        return 1;
    }
}
