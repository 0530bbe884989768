#include "base/compression.h"

#include "base/byte_reader.h"
#include "base/saturate.h"
#include "base/settings.h"
#include "base/xxtea.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

namespace curtain::ZipUtils {

namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kZlibOrGzipWindow = MAX_WBITS + 32;
constexpr int kDefaultMemoryLevel = 8;
constexpr std::size_t kMaxFirstGuess = 256 * 1024;

using StreamOwner = std::unique_ptr<z_stream, int (*)(z_stream*)>;

/// Points the stream at what is left of both buffers, or at as much of it as zlib's counters hold.
void aim(z_stream& stream, ByteView input, Bytes& output)
{
    constexpr std::size_t kMost = std::numeric_limits<uInt>::max();
    stream.next_in = input.data() + stream.total_in;
    stream.avail_in = static_cast<uInt>(std::min(input.size() - stream.total_in, kMost));
    stream.next_out = output.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(std::min(output.size() - stream.total_out, kMost));
}

XXTEAKey cczKey()
{
    const auto part = [](const char* name) { return saturate<std::uint32_t>(Settings::shared().number(name)); };
    return {part("ccz.key1"), part("ccz.key2"), part("ccz.key3"), part("ccz.key4")};
}

/// The first words are all scrambled, and after them one in every so many.
Bytes unscramble(ByteView scrambled)
{
    constexpr std::size_t kDenseWords = 512;
    constexpr std::size_t kSparseStep = 64;

    std::array<std::uint32_t, 1024> keyStream{};
    encryptXXTEABlock(keyStream, cczKey());

    Bytes bytes = toBytes(scrambled);
    std::size_t used = 0;
    for (std::size_t word = 0; word < bytes.size() / 4; word += word < kDenseWords ? 1 : kSparseStep) {
        const std::uint32_t mask = keyStream[used++ % keyStream.size()];
        for (std::size_t i = 0; i < 4; ++i)
            bytes[4 * word + i] ^= static_cast<std::uint8_t>(mask >> 8 * i);
    }
    return bytes;
}

std::size_t firstGuess(ByteView input)
{
    return std::min(4 * input.size(), kMaxFirstGuess);
}

std::optional<Bytes> inflateWindow(int window, ByteView input, std::size_t hint, std::size_t limit)
{
    z_stream stream{};
    if (inflateInit2(&stream, window) != Z_OK)
        return std::nullopt;
    const StreamOwner owner(&stream, inflateEnd);

    // Deflate packs no tighter than this, so a hint out of a damaged header claims no more than the input could fill.
    constexpr std::size_t kBestRatio = 1032;
    // The spare byte tells an output that just fits from one that does not.
    Bytes output(std::min({hint, limit, input.size() * kBestRatio}) + 1);
    int status = Z_OK;
    while (status == Z_OK && stream.total_out <= limit) {
        if (stream.total_out == output.size())
            output.resize(std::min(2 * output.size(), limit) + 1);
        aim(stream, input, output);
        status = inflate(&stream, Z_NO_FLUSH);
    }
    if (status != Z_STREAM_END || stream.total_out > limit)
        return std::nullopt;
    output.resize(stream.total_out);
    return output;
}

std::optional<Bytes> inflateCCZBody(ByteView body)
{
    ByteReader reader(body, std::endian::big);
    const std::size_t length = reader.read<std::uint32_t>();
    if (length > kMaxInflatedSize)
        return std::nullopt;
    std::optional<Bytes> content = inflateMemoryWithHint(reader.rest(), length, length);
    if (content && content->size() != length)
        return std::nullopt;
    return content;
}

} // namespace

Bytes deflateMemory(ByteView input, Wrapper wrapper)
{
    z_stream stream{};
    const int window = wrapper == Wrapper::Gzip ? kGzipWindow : MAX_WBITS;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, window, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY)
        != Z_OK)
        throw std::bad_alloc();
    const StreamOwner owner(&stream, deflateEnd);

    Bytes output(deflateBound(&stream, input.size()));
    do
        aim(stream, input, output);
    while (deflate(&stream, stream.total_in + stream.avail_in == input.size() ? Z_FINISH : Z_NO_FLUSH) == Z_OK);
    output.resize(stream.total_out);
    return output;
}

std::optional<Bytes> inflateMemory(ByteView input, std::size_t limit)
{
    return inflateMemoryWithHint(input, firstGuess(input), limit);
}

std::optional<Bytes> inflateZlib(ByteView input, std::size_t limit)
{
    return inflateWindow(MAX_WBITS, input, firstGuess(input), limit);
}

std::optional<Bytes> inflateMemoryWithHint(ByteView input, std::size_t hint, std::size_t limit)
{
    return inflateWindow(kZlibOrGzipWindow, input, hint, limit);
}

std::optional<Bytes> inflateCCZ(ByteView container)
{
    constexpr std::uint16_t kZlib = 0;
    constexpr std::uint16_t kLastPlainVersion = 2;

    ByteReader header(container, std::endian::big);
    const std::string_view signature = asText(header.take(4));
    const auto compression = header.read<std::uint16_t>();
    const auto version = header.read<std::uint16_t>();
    header.skip(4);
    if (!header.ok() || compression != kZlib)
        return std::nullopt;
    if (signature == "CCZ!" && version <= kLastPlainVersion)
        return inflateCCZBody(header.rest());
    if (signature == "CCZp" && version == 0)
        return inflateCCZBody(unscramble(header.rest()));
    return std::nullopt;
}

} // namespace curtain::ZipUtils
