#pragma once

// zlib, gzip and ccz data in memory. Any thread may call these. files/compressed_files.h adds the forms that read
// files.

#include "base/bytes.h"

#include <functional>
#include <optional>

namespace curtain {

/// What packed data may grow to, unless the caller knows better: a small input must not exhaust the memory.
constexpr std::size_t kMaxInflatedSize = std::size_t{256} << 20;

namespace ZipUtils {

enum class Wrapper { Zlib, Gzip };

Bytes deflateMemory(ByteView input, Wrapper wrapper = Wrapper::Zlib);

/// Inflates a zlib or a gzip stream; whatever follows its end is ignored.
/// Nothing when the stream is damaged, cut short, or holds more than `limit` bytes.
std::optional<Bytes> inflateMemory(ByteView input, std::size_t limit = kMaxInflatedSize);

/// The same for a zlib stream alone: a gzip stream is refused.
std::optional<Bytes> inflateZlib(ByteView input, std::size_t limit = kMaxInflatedSize);

/// The same as `inflateMemory` for a caller that expects `hint` bytes. A wrong hint only costs time.
std::optional<Bytes> inflateMemoryWithHint(ByteView input, std::size_t hint, std::size_t limit = kMaxInflatedSize);

/// Unpacks a ccz container, plain or scrambled with the key in the settings "ccz.key1" to "ccz.key4".
/// Nothing when it is damaged or does not hold exactly the length that it declares.
std::optional<Bytes> inflateCCZ(ByteView container);

/// Told the first bytes of a content (all of it when it is shorter), answers how many bytes of it are to be read in
/// all, or nothing to refuse it. What is past that stays packed, so a few bytes of header cost no more than they claim.
using ContentBound = std::function<std::optional<std::size_t>(ByteView head)>;

/// The same, reading no more of the content than `bound` allows once it has seen the first `headSize` bytes. A
/// content cut there counts as whole, as what is past it is not read; one that ends before it is damaged.
std::optional<Bytes> inflateCCZ(ByteView container, std::size_t headSize, const ContentBound& bound);

} // namespace ZipUtils

} // namespace curtain
