-- The bytes that a text such as "08 ac 02" spells.
return function(digits)
    return (digits:gsub(" ?(%x%x)", function(byte) return string.char(tonumber(byte, 16)) end))
end
