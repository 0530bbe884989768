/*
 * Gives scripts the byte-level half of a protocol-buffer codec. Encoders of varints and
 * fixed-width numbers build their bytes and pass them to a writer function as one string. Their
 * decoders take a string and an offset; those for varints also answer the offset after what they
 * read, so that calls can be chained. The buffer is a user datum of fixed size, whose methods come
 * from the metatable registered when the module opens.
 */
#include "script/modules/pb.h"

#include "script/modules/module_tools.h"
#include "script/modules/number_format.h"

namespace curtain {

namespace {

using std::int32_t, std::int64_t, std::uint32_t, std::uint64_t;

// 64 bits in groups of 7 need ten bytes.
constexpr std::size_t kMaxVarintLength = 10;
constexpr std::uint8_t kMoreFollows = 0x80;

void checkRange(lua_State* L, bool inRange)
{
    if (!inRange)
        luaL_error(L, "Out of range");
}

/// Encoders hand their bytes to the function that is their first argument.
int callWriter(lua_State* L, ByteView bytes)
{
    lua_settop(L, 1);
    push(L, asText(bytes));
    lua_call(L, 1, 0);
    return 0;
}

/// What a decoder is given: a string, and an offset into it that counts from 0.
struct Input {
    Input(lua_State* L, int index)
        : rest(checkText(L, index))
        , offset(checkInteger<int64_t>(L, index + 1))
    {
        // The end itself is a valid offset and leaves `rest` empty. `offset` still counts from the
        // start of the whole string.
        checkRange(L, offset >= 0 && offset <= std::ssize(rest));
        rest.remove_prefix(offset);
    }

    std::string_view rest;
    int64_t offset;
};

template <class Integer>
int encodeVarint(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TFUNCTION);
    auto value = static_cast<uint64_t>(checkInteger<Integer>(L, 2));
    Bytes bytes;
    // Low groups go first: 300 becomes 0xAC 0x02. A negative signed number has its top bit set
    // after the cast, so -1 takes ten bytes, nine times 0xFF and then 0x01.
    for (; value >= kMoreFollows; value >>= 7)
        bytes.push_back(static_cast<std::uint8_t>(value | kMoreFollows));
    bytes.push_back(static_cast<std::uint8_t>(value));
    return callWriter(L, bytes);
}

/// The varint's bytes, and the offset after them.
std::pair<std::string_view, int64_t> takeVarint(lua_State* L)
{
    const Input input(L, 1);
    const ByteView window = asBytes(input.rest.substr(0, kMaxVarintLength));
    const auto last = std::ranges::find_if(window, [](std::uint8_t byte) { return byte < kMoreFollows; });
    // No last byte among the first ten, or before the data ends. The error does not return, so
    // `last` is a real byte below.
    if (last == window.end())
        luaL_error(L, "error data %s, len:%d", input.rest.data(), -1);
    const int64_t length = last - window.begin() + 1;
    return {input.rest.substr(0, length), input.offset + length};
}

int readTag(lua_State* L)
{
    const auto [bytes, next] = takeVarint(L);
    return pushAll(L, bytes, next);
}

template <class Integer>
int decodeVarint(lua_State* L)
{
    const auto [bytes, next] = takeVarint(L);
    uint64_t value = 0;
    // 0xAC 0x02 gives 0x2C | 2 << 7, which is 300. A tenth byte is shifted by 63, so only its
    // lowest bit counts.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= static_cast<uint64_t>(bytes[i] & 0x7F) << (7 * i);
    return pushAll(L, static_cast<Integer>(value), next);
}

const NumberFormat& checkFormat(lua_State* L, int index)
{
    // Static, because the caller gets a reference into it.
    static constexpr NumberFormat kFormats[] = {
        NumberFormat::of<int32_t>('i'),  NumberFormat::of<uint32_t>('I'), NumberFormat::of<int64_t>('q'),
        NumberFormat::of<uint64_t>('Q'), NumberFormat::of<float>('f'),    NumberFormat::of<double>('d'),
    };
    // The format comes as a character code, not as a string: 105 selects 'i'.
    const NumberFormat* format = NumberFormat::find(kFormats, checkInteger(L, index));
    if (!format)
        luaL_error(L, "Unknown, format");
    return *format;
}

int packFixed(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const NumberFormat& format = checkFormat(L, 2);
    Bytes bytes;
    format.append(bytes, luaL_checknumber(L, 3), std::endian::little);
    return callWriter(L, bytes);
}

int unpackFixed(lua_State* L)
{
    const NumberFormat& format = checkFormat(L, 1);
    // The view outlives the temporary Input, because the string itself stays on the Lua stack.
    ByteReader reader(asBytes(Input(L, 2).rest));
    const double number = format.read(reader);
    checkRange(L, reader.ok());
    return pushAll(L, number);
}

template <class Unsigned>
Unsigned zigZag(Unsigned value)
{
    // Moves the sign to the lowest bit, so that small negative numbers stay small: 0, -1, 1, -2
    // become 0, 1, 2, 3. The negated top bit is all ones for a negative value and 0 otherwise.
    return (value << 1) ^ -(value >> (std::numeric_limits<Unsigned>::digits - 1));
}

template <class Unsigned>
std::make_signed_t<Unsigned> unZigZag(Unsigned value)
{
    // For 3 this is 1 ^ all ones, which is -2.
    return (value >> 1) ^ -(value & 1);
}

int encodeZigZag32(lua_State* L)
{
    // Taken as 64 bits first, then cut to the low 32: reading straight into uint32_t would
    // saturate -1 instead of keeping its bits.
    return pushAll(L, zigZag(static_cast<uint32_t>(checkInteger<int64_t>(L, 1))));
}

int decodeZigZag32(lua_State* L)
{
    return pushAll(L, unZigZag(static_cast<uint32_t>(checkInteger<int64_t>(L, 1))));
}

int encodeZigZag64(lua_State* L)
{
    return pushAll(L, static_cast<int64_t>(zigZag(static_cast<uint64_t>(checkInteger<int64_t>(L, 1)))));
}

int decodeZigZag64(lua_State* L)
{
    return pushAll(L, unZigZag(checkInteger<uint64_t>(L, 1)));
}

/// The buffer that scripts gather a message in.
struct IOString {
    static constexpr const char* kName = "protobuf.IOString";

    static IOString& self(lua_State* L) { return *static_cast<IOString*>(luaL_checkudata(L, 1, kName)); }

    std::string_view text() const { return {bytes, length}; }

    std::size_t length;
    // Part of the datum itself, since pushUserData accepts only types whose destructor has nothing
    // to do.
    char bytes[65535];
};

int newIOString(lua_State* L)
{
    // Arrives zeroed, so the buffer starts empty.
    pushUserData<IOString>(L);
    return 1;
}

int writeIOString(lua_State* L)
{
    IOString& buffer = IOString::self(L);
    const std::string_view text = checkText(L, 2);
    // `length` never exceeds the array, so the difference cannot wrap. A text that does not fit is
    // refused whole.
    checkRange(L, text.size() <= sizeof buffer.bytes - buffer.length);
    buffer.length += text.copy(buffer.bytes + buffer.length, text.size());
    return 0;
}

int sliceIOString(lua_State* L)
{
    const std::string_view text = IOString::self(L).text();
    const int first = checkInteger(L, 2);
    const int last = checkInteger(L, 3);
    // Both ends count from 1 and are included: 2 and 3 of "abc" give "bc". An empty range raises
    // the error.
    checkRange(L, 1 <= first && first <= last && last <= std::ssize(text));
    return pushAll(L, text.substr(first - 1, last - first + 1));
}

int clearIOString(lua_State* L)
{
    IOString::self(L).length = 0;
    return 0;
}

constexpr luaL_Reg kIOStringMethods[] = {
    {"__tostring", [](lua_State* L) { return pushAll(L, IOString::self(L).text()); }},
    {"__len", [](lua_State* L) { return pushAll(L, IOString::self(L).length); }},
    {"write", writeIOString},
    {"sub", sliceIOString},
    {"clear", clearIOString},
    {},
};

constexpr luaL_Reg kFunctions[] = {
    {"varint_encoder", encodeVarint<uint64_t>},
    {"signed_varint_encoder", encodeVarint<int64_t>},
    {"read_tag", readTag},
    {"struct_pack", packFixed},
    {"struct_unpack", unpackFixed},
    {"varint_decoder", decodeVarint<uint64_t>},
    {"signed_varint_decoder", decodeVarint<int64_t>},
    {"zig_zag_decode32", decodeZigZag32},
    {"zig_zag_encode32", encodeZigZag32},
    {"zig_zag_decode64", decodeZigZag64},
    {"zig_zag_encode64", encodeZigZag64},
    {"new_iostring", newIOString},
    {},
};

} // namespace

int luaopen_pb(lua_State* L)
{
    registerMethods(L, IOString::kName, kIOStringMethods);
    luaL_register(L, "pb", kFunctions);
    return 1;
}

} // namespace curtain
