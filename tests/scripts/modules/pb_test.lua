local hex = require("hex")

local function encoded(encoder, ...)
    local buffer = pb.new_iostring()
    encoder(function(bytes) buffer:write(bytes) end, ...)
    return tostring(buffer)
end

local function same(value) return value end

local function varint(encoder, decoder, fold, unfold)
    return {
        wireType = 0,
        encode = function(value) return encoded(encoder, (fold or same)(value)) end,
        decode = function(bytes, offset)
            local value, after = decoder(bytes, offset)
            expect.equal(after, #bytes)
            return (unfold or same)(value)
        end,
    }
end

local function fixed(wireType, letter)
    return {
        wireType = wireType,
        encode = function(value) return encoded(pb.struct_pack, letter:byte(), value) end,
        decode = function(bytes, offset) return pb.struct_unpack(letter:byte(), bytes, offset) end,
    }
end

local types = {
    uint64 = varint(pb.varint_encoder, pb.varint_decoder),
    int64 = varint(pb.signed_varint_encoder, pb.signed_varint_decoder),
    sint32 = varint(pb.varint_encoder, pb.varint_decoder, pb.zig_zag_encode32, pb.zig_zag_decode32),
    sint64 = varint(pb.varint_encoder, pb.varint_decoder, pb.zig_zag_encode64, pb.zig_zag_decode64),
    fixed32 = fixed(5, "I"), sfixed32 = fixed(5, "i"), float = fixed(5, "f"),
    fixed64 = fixed(1, "Q"), sfixed64 = fixed(1, "q"), double = fixed(1, "d"),
}

test("fields are written and read as protoc writes them", function()
    -- Type, field number, value, and the output of `protoc --encode` 3.21 for a message of that one field.
    local fields = {
        {"uint64", 1, 0, "08 00"},
        {"uint64", 1, 300, "08 ac 02"},
        {"uint64", 1, 2 ^ 63, "08 80 80 80 80 80 80 80 80 80 01"},
        {"uint64", 300, 1, "e0 12 01"},
        {"int64", 2, -1, "10 ff ff ff ff ff ff ff ff ff 01"},
        {"int64", 2, -5e9, "10 80 9c e8 af ed ff ff ff ff 01"},
        {"sint32", 3, -2 ^ 31, "18 ff ff ff ff 0f"},
        {"sint32", 3, 2 ^ 31 - 1, "18 fe ff ff ff 0f"},
        {"sint64", 4, -5e9, "20 ff c7 af a0 25"},
        {"fixed32", 5, 2 ^ 32 - 2, "2d fe ff ff ff"},
        {"sfixed32", 6, -2, "35 fe ff ff ff"},
        {"fixed64", 7, 2 ^ 63, "39 00 00 00 00 00 00 00 80"},
        {"sfixed64", 8, -5e9, "41 00 0e fa d5 fe ff ff ff"},
        {"float", 9, 1.5, "4d 00 00 c0 3f"},
        {"double", 10, 0.1, "51 9a 99 99 99 99 99 b9 3f"},
    }
    for _, field in ipairs(fields) do
        local codec, number, value, bytes = types[field[1]], field[2], field[3], hex(field[4])
        local tag = encoded(pb.varint_encoder, number * 8 + codec.wireType)
        expect.equal(tag .. codec.encode(value), bytes, field[4])
        expect.equal({pb.read_tag(bytes, 0)}, {tag, #tag}, field[4])
        expect.equal(codec.decode(bytes, #tag), value, field[4])
    end
    expect.equal(encoded(pb.varint_encoder, -1), "\0")
end)

test("damaged input is an error", function()
    expect.error("error data \128\129, len:-1", pb.varint_decoder, "\1\128\129", 1)
    expect.error("error data", pb.read_tag, "\1", 1)
    expect.error("error data", pb.signed_varint_decoder, ("\128"):rep(10) .. "\1", 0)
    for _, offset in ipairs({-1, 5, 1e30}) do
        expect.error("Out of range", pb.varint_decoder, "abcd", offset)
    end
    expect.error("Out of range", pb.struct_unpack, ("i"):byte(), "abcd", 1)
    expect.error("Unknown, format", pb.struct_unpack, ("i"):byte() + 256, "abcd", 0)
    expect.error("Unknown, format", pb.struct_pack, print, ("x"):byte(), 0)
end)

test("a buffer keeps to its bounds", function()
    local buffer = pb.new_iostring()
    buffer:write("a\0c")
    expect.equal(buffer:sub(2, 3), "\0c")
    for _, range in ipairs({{2, 1}, {0, 1}, {1, 4}}) do
        expect.error("Out of range", buffer.sub, buffer, unpack(range))
    end
    buffer:write(("x"):rep(65532))
    expect.error("Out of range", buffer.write, buffer, "x")
    expect.equal(#buffer, 65535)
    buffer:clear()
    expect.equal(tostring(buffer), "")
    expect.error("protobuf.IOString expected", buffer.write, io.stdout, "x")
end)
