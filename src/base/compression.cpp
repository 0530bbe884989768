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

/// Points the stream at what is left of the input, and of the output up to `end`, or at as much of it as zlib's
/// counters hold.
void aim(z_stream& stream, ByteView input, Bytes& output, std::size_t end)
{
    constexpr std::size_t kMost = std::numeric_limits<uInt>::max();
    stream.next_in = input.data() + stream.total_in;
    stream.avail_in = static_cast<uInt>(std::min(input.size() - stream.total_in, kMost));
    stream.next_out = output.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(std::min(std::min(end, output.size()) - stream.total_out, kMost));
}

void aim(z_stream& stream, ByteView input, Bytes& output)
{
    aim(stream, input, output, output.size());
}

/// One zlib or gzip stream, inflated as far as its caller asks at a time.
class Inflation {
public:
    Inflation(int window, ByteView input)
        : m_input(input)
        , m_status(inflateInit2(&m_stream, window))
        , m_isOpen(m_status == Z_OK)
    {
    }
    ~Inflation()
    {
        if (m_isOpen)
            inflateEnd(&m_stream);
    }
    Inflation(const Inflation&) = delete;
    Inflation& operator=(const Inflation&) = delete;

    /// Inflates until `size` bytes are out in all or the stream ends: Z_OK when the size is reached first, Z_STREAM_END
    /// at the end, otherwise the error. The output grows from `hint` bytes by doubling, and never past `size`.
    int inflateTo(std::size_t size, std::size_t hint)
    {
        // Deflate packs no tighter than this, so a hint out of a damaged header claims no more than the input could
        // fill.
        constexpr std::size_t kBestRatio = 1032;
        const std::size_t firstSize = std::min(hint, m_input.size() * kBestRatio);
        while (m_status == Z_OK && m_stream.total_out < size) {
            if (m_stream.total_out == m_output.size())
                m_output.resize(std::min(std::max(2 * m_output.size(), firstSize), size - 1) + 1);
            aim(m_stream, m_input, m_output, size);
            m_status = inflate(&m_stream, Z_NO_FLUSH);
        }
        return m_status;
    }

    std::size_t size() const { return m_stream.total_out; }
    ByteView output() const { return ByteView(m_output).first(size()); }

    Bytes take()
    {
        m_output.resize(size());
        return std::move(m_output);
    }

private:
    z_stream m_stream{};
    ByteView m_input;
    Bytes m_output;
    int m_status;
    bool m_isOpen;
};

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
    // The spare byte tells an output that just fits from one that does not.
    const std::size_t spared = std::max(limit, limit + 1);
    Inflation inflation(window, input);
    if (inflation.inflateTo(spared, std::min(hint, limit)) != Z_STREAM_END || inflation.size() > limit)
        return std::nullopt;
    return inflation.take();
}

/// A ccz body is the length that it declares, and the zlib stream after it.
std::optional<Bytes> inflateCCZBody(ByteView body, std::size_t headSize, const ContentBound* bound)
{
    ByteReader reader(body, std::endian::big);
    const std::size_t length = reader.read<std::uint32_t>();
    if (length > kMaxInflatedSize)
        return std::nullopt;
    Inflation inflation(kZlibOrGzipWindow, reader.rest());
    std::size_t wanted = length;
    if (bound) {
        const std::size_t head = std::min(headSize, length);
        const int status = inflation.inflateTo(head, head);
        if ((status != Z_OK && status != Z_STREAM_END) || inflation.size() != head)
            return std::nullopt;
        const std::optional<std::size_t> most = (*bound)(inflation.output());
        if (!most)
            return std::nullopt;
        wanted = std::min(*most, length);
    }

    // What is past the bound stays packed, and the stream is whole only when all of it is read.
    if (wanted < length) {
        if (inflation.inflateTo(wanted, wanted) != Z_OK || inflation.size() < wanted)
            return std::nullopt;
        Bytes content = inflation.take();
        content.resize(wanted);
        return content;
    }
    if (inflation.inflateTo(length + 1, length) != Z_STREAM_END || inflation.size() != length)
        return std::nullopt;
    return inflation.take();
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

namespace {

std::optional<Bytes> inflateCCZ(ByteView container, std::size_t headSize, const ContentBound* bound)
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
        return inflateCCZBody(header.rest(), headSize, bound);
    if (signature == "CCZp" && version == 0)
        return inflateCCZBody(unscramble(header.rest()), headSize, bound);
    return std::nullopt;
}

} // namespace

std::optional<Bytes> inflateCCZ(ByteView container)
{
    return inflateCCZ(container, 0, nullptr);
}

std::optional<Bytes> inflateCCZ(ByteView container, std::size_t headSize, const ContentBound& bound)
{
    return inflateCCZ(container, headSize, &bound);
}

} // namespace curtain::ZipUtils
