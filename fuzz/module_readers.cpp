// The script modules with which the game takes binary data apart.

#include "fuzz/readers.h"
#include "script/modules/pack.h"
#include "script/modules/pb.h"

#include <lualib.h>

namespace curtain::fuzz {

namespace {

/// Calls the chunk with the first and the last piece, in a state of its own. False after a Lua error.
bool callWithPieces(lua_CFunction openModule, const char* chunk, ByteView input)
{
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
    lua_State* L = state.get();
    for (const lua_CFunction open : {luaopen_base, openModule})
        lua_cpcall(L, open, nullptr);
    require(luaL_loadstring(L, chunk) == 0, "the chunk compiles");

    const std::vector<std::string_view> pieces = piecesOf(input);
    for (const std::string_view piece : {pieces.front(), pieces.back()})
        lua_pushlstring(L, piece.empty() ? "" : piece.data(), piece.size());
    return lua_pcall(L, 2, 0, 0) == 0;
}

} // namespace

/// Walks a message as a script's codec does, and writes every field out again.
bool readProtocolBuffer(Rig&, ByteView input)
{
    constexpr char kChunk[] = R"(
        local data, at, out = ..., 0, pb.new_iostring()
        local function write(bytes) out:write(bytes) end
        local function fixed(size, ...)
            for _, format in ipairs({...}) do pb.struct_pack(write, format, pb.struct_unpack(format, data, at)) end
            at = at + size
        end
        while at < #data do
            write((pb.read_tag(data, at)))
            local tag, number
            tag, at = pb.varint_decoder(data, at)
            if tag % 8 == 1 then
                fixed(8, 100, 113, 81) -- d, q and Q
            elseif tag % 8 == 5 then
                fixed(4, 102, 105, 73) -- f, i and I
            elseif tag % 8 == 2 then
                number, at = pb.signed_varint_decoder(data, at)
                out:sub(1, number)
                -- Only a length that leads backwards out of the data may be followed, or the walk would never end.
                at = (number >= 0 or at + number < 0) and at + number or at
            else
                number, at = pb.varint_decoder(data, at)
                pb.varint_encoder(write, pb.zig_zag_encode32(pb.zig_zag_decode32(number)))
                pb.signed_varint_encoder(write, pb.zig_zag_encode64(pb.zig_zag_decode64(number)))
            end
        end
        return tostring(out))";
    return callWithPieces(luaopen_pb, kChunk, input);
}

/// A format and data. The first few values also serve as places to start from, and all are packed again.
bool readPacked(Rig&, ByteView input)
{
    constexpr char kChunk[] = R"(
        local format, data = ...
        local values = {string.unpack(data, format)}
        for index = 1, 4 do
            pcall(string.unpack, data, format, values[index])
        end
        pcall(string.pack, format, unpack(values, 2)))";
    return callWithPieces(luaopen_pack, kChunk, input);
}

} // namespace curtain::fuzz
