/*
 * Packs script values into a byte string and back, led by a format string. Both directions pull
 * items from a FormatReader, which resolves a letter to its number format or length prefix and
 * tracks the byte order. Packing appends to one buffer that becomes the result. Unpacking leaves
 * its values on the Lua stack as it goes, and stops without an error where the data runs short.
 */
#include "script/modules/pack.h"

#include "script/modules/module_tools.h"
#include "script/modules/number_format.h"

namespace curtain {

namespace {

constexpr NumberFormat kNumbers[] = {
    NumberFormat::of<double>('n'),        NumberFormat::of<double>('d'),        NumberFormat::of<float>('f'),
    NumberFormat::of<std::int8_t>('c'),   NumberFormat::of<std::uint8_t>('b'),  NumberFormat::of<std::int16_t>('h'),
    NumberFormat::of<std::uint16_t>('H'), NumberFormat::of<std::int32_t>('i'),  NumberFormat::of<std::uint32_t>('I'),
    NumberFormat::of<std::int64_t>('l'),  NumberFormat::of<std::uint64_t>('L'),
};

/// The lengths that go before a string.
constexpr NumberFormat kLengths[] = {
    NumberFormat::of<std::uint8_t>('p'),
    NumberFormat::of<std::uint16_t>('P'),
    NumberFormat::of<std::uint64_t>('a'),
};

constexpr char kZeroEnded = 'z';
constexpr char kBare = 'A';

/// A letter of a format, with its count and the byte order in force.
struct Item {
    char letter = 0;
    int count = 1;
    std::endian order = std::endian::little;
    const NumberFormat* number = nullptr;
    const NumberFormat* length = nullptr;
};

/// Walks the format at a stack index, and raises the argument error when it comes to an unknown letter.
class FormatReader {
public:
    FormatReader(lua_State* state, int index)
        : L(state)
        , m_index(index)
        , m_next(luaL_checkstring(state, index))
    {
    }

    // A byte order mark holds for the letters after it, until the next mark: in ">Hh<H" the first
    // two numbers are big-endian.
    std::optional<Item> next()
    {
        while (const char letter = *m_next) {
            ++m_next;
            const int count = readCount();
            if (letter == '<' || letter == '=' || letter == '>')
                m_order = letter == '>' ? std::endian::big : std::endian::little;
            else if (letter != ' ' && letter != ',')
                return makeItem(letter, count);
        }
        return std::nullopt;
    }

private:
    bool atDigit() const { return *m_next >= '0' && *m_next <= '9'; }

    int readCount()
    {
        // No digits mean 1, while an explicit 0 stays 0. The sum is made in double, so that a long
        // row of digits saturates instead of overflowing: "12" goes 0, 1, 12.
        int count = atDigit() ? 0 : 1;
        while (atDigit())
            count = saturate(count * 10.0 + (*m_next++ - '0'));
        return count;
    }

    Item makeItem(char letter, int count) const
    {
        const Item item{letter, count, m_order, NumberFormat::find(kNumbers, letter),
                        NumberFormat::find(kLengths, letter)};
        if (!item.number && !item.length && letter != kZeroEnded && letter != kBare)
            luaL_argerror(L, m_index, lua_pushfstring(L, "bad code `%c'", letter));
        return item;
    }

    lua_State* L;
    int m_index;
    const char* m_next;
    std::endian m_order = std::endian::little;
};

void packArgument(lua_State* L, int index, const Item& item, Bytes& out)
{
    if (item.number)
        return item.number->append(out, luaL_checknumber(L, index), item.order);

    const ByteView text = asBytes(checkText(L, index));
    if (item.length) {
        const std::size_t start = out.size();
        const auto length = static_cast<double>(text.size());
        item.length->append(out, length, item.order);
        // Reads the prefix back to see whether the length survived. A string of 300 bytes under
        // 'p' keeps only the low 8 bits, 44, which differs from 300 and raises the error.
        ByteReader written(ByteView(out).subspan(start), item.order);
        luaL_argcheck(L, item.length->read(written) == length, index, "string too long for its length prefix");
    }
    out.insert(out.end(), text.begin(), text.end());
    if (item.letter == kZeroEnded)
        out.push_back(0);
}

int pack(lua_State* L)
{
    FormatReader format(L, 1);
    Bytes out;
    int argument = 2;
    while (const std::optional<Item> item = format.next()) {
        // The count repeats the letter over as many arguments: "b3" takes three. That holds for a
        // bare string too, unlike in unpackValues.
        for (int i = 0; i < item->count; ++i)
            packArgument(L, argument++, *item, out);
    }
    return pushAll(L, asText(out));
}

/// Pushes the value that `data` starts with, and answers how many bytes it took. Nothing when it is cut short.
std::optional<std::size_t> unpackValue(lua_State* L, const Item& item, std::string_view data)
{
    // The values pile up as results, so the stack must grow along with them.
    luaL_checkstack(L, 2, "too many values to unpack");
    if (item.letter == kZeroEnded) {
        if (data.empty())
            return std::nullopt;
        // The end of the data does for the zero byte.
        const std::string_view text = data.substr(0, data.find('\0'));
        push(L, text);
        // Counts the zero byte even when it is missing, so the offset can end one past the data:
        // "ab" takes 3. unpackValues checks for that.
        return text.size() + 1;
    }

    ByteReader reader(asBytes(data), item.order);
    if (item.number)
        push(L, item.number->read(reader));
    else
        push(L, asText(reader.take(item.length ? saturate<std::size_t>(item.length->read(reader)) : item.count)));
    if (reader.ok())
        return reader.position();
    // The push came before the check, so an incomplete value has to go again.
    lua_pop(L, 1);
    return std::nullopt;
}

/// Pushes values until the format ends or the data does, and answers the offset reached.
std::int64_t unpackValues(lua_State* L, FormatReader& format, std::string_view data, std::int64_t offset)
{
    while (const std::optional<Item> item = format.next()) {
        // The count of a bare string is its length.
        for (int left = item->letter == kBare ? 1 : item->count; left > 0; --left) {
            // Also keeps `substr` from throwing. An offset at the very end passes, since a bare
            // string of length 0 still fits there.
            const bool inside = offset >= 0 && offset <= std::ssize(data);
            const auto taken = inside ? unpackValue(L, *item, data.substr(offset)) : std::nullopt;
            if (!taken)
                return offset;
            offset += static_cast<std::int64_t>(*taken);
        }
    }
    return offset;
}

int unpack(lua_State* L)
{
    const std::string_view data = checkText(L, 1);
    FormatReader format(L, 2);
    // Read before the stack is cut to the data and the format; from there on, whatever lies above
    // index 2 is a result.
    const std::int64_t start = saturate(luaL_optnumber(L, 3, 1));
    lua_settop(L, 2);
    push(L, unpackValues(L, format, data, start - 1) + 1);
    // The next position goes first, counted from 1: the bytes 1 and 2 under "bb" answer 3, 1, 2.
    lua_insert(L, 3);
    return lua_gettop(L) - 2;
}

} // namespace

int luaopen_pack(lua_State* L)
{
    constexpr luaL_Reg kFunctions[] = {{"pack", pack}, {"unpack", unpack}, {}};
    // The functions join the table `string`. As nothing is returned, `require` answers true.
    luaL_register(L, "string", kFunctions);
    return 0;
}

} // namespace curtain
