/*
 * Packs bytes into little-endian words, runs the cipher over them in place and unpacks them again.
 * An extra last word carries the plain length, which decryption uses both to cut off the padding
 * and to judge the result. Decryption walks words and cycles in the reverse order of encryption,
 * so each subtraction sees the same neighbours as the addition it undoes.
 */
#include "base/xxtea.h"

#include <algorithm>

namespace curtain {

namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr Word kDelta = 0x9E3779B9;

Word cyclesFor(std::size_t words)
{
    // Integer division: 2 words get 32 cycles, 10 get 11, and more than 52 get 6. The count must
    // not be zero.
    return static_cast<Word>(6 + 52 / words);
}

/// What one cycle adds to the word at `index`, from its two neighbours.
Word mix(Word before, Word after, Word sum, std::size_t index, const XXTEAKey& key)
{
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4))
        ^ ((sum ^ after) + (key[(index ^ sum >> 2) & 3] ^ before));
}

void decryptBlock(std::span<Word> block, const XXTEAKey& key)
{
    const std::size_t last = block.size() - 1;
    Word after = block[0];
    for (Word cycle = cyclesFor(block.size()); cycle > 0; --cycle) {
        for (std::size_t i = block.size(); i-- > 0;)
            after = block[i] -= mix(block[i == 0 ? last : i - 1], after, cycle * kDelta, i, key);
    }
}

/// Lays the bytes into zeroed words, as far as both reach.
void pack(ByteView bytes, std::span<Word> words)
{
    const std::size_t count = std::min(bytes.size(), words.size_bytes());
    // Byte 5 lands in word 1, shifted by 8 bits. The bytes are merged with OR, which is why the
    // words must start as zero.
    for (std::size_t i = 0; i < count; ++i)
        words[i / 4] |= Word{bytes[i]} << i % 4 * 8;
}

Bytes unpack(const Words& words, std::size_t count)
{
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> i % 4 * 8);
    return bytes;
}

Words toWords(ByteView bytes)
{
    Words words((bytes.size() + 3) / 4);
    pack(bytes, words);
    return words;
}

XXTEAKey toKey(ByteView bytes)
{
    XXTEAKey key{};
    pack(bytes, key);
    return key;
}

} // namespace

void encryptXXTEABlock(std::span<Word> block, const XXTEAKey& key)
{
    if (block.size() < 2)
        return;
    const std::size_t last = block.size() - 1;
    Word before = block[last];
    for (Word cycle = 1; cycle <= cyclesFor(block.size()); ++cycle) {
        for (std::size_t i = 0; i <= last; ++i)
            before = block[i] += mix(before, block[i == last ? 0 : i + 1], cycle * kDelta, i, key);
    }
}

Bytes encryptXXTEA(ByteView plain, ByteView key)
{
    Words words = toWords(plain);
    words.push_back(static_cast<Word>(plain.size()));
    encryptXXTEABlock(words, toKey(key));
    // The result is always whole words: 5 bytes fill 2 words, the length makes a third, and 12
    // bytes come out.
    return unpack(words, 4 * words.size());
}

std::optional<Bytes> decryptXXTEA(ByteView ciphertext, ByteView key)
{
    Words words = toWords(ciphertext);
    if (words.size() < 2)
        return std::nullopt;
    decryptBlock(words, toKey(key));
    const std::size_t length = words.back();
    // For 3 words, only lengths from 5 to 8 pass: (5 + 3) / 4 = 2 = 3 - 1.
    if ((length + 3) / 4 != words.size() - 1)
        return std::nullopt;
    return unpack(words, length);
}

} // namespace curtain
