#pragma once

#include "base/byte_reader.h"

#include <stdexcept>
#include <string>

namespace curtain {

/// Ends the load of a document. The text is the line for the log, unless it is empty.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The primitive encodings of a ".ccbi" document. Every read takes at least a byte or throws a DocumentError, so a loop
/// over a count from the file ends with the file.
class DocumentInput {
public:
    explicit DocumentInput(ByteView bytes)
        : m_bytes(bytes)
    {
    }

    /// False, rather than an error, when the bytes are not those of a document.
    bool readSignature() { return asText(m_bytes.take(4)) == "ibcc"; }

    std::uint8_t readByte() { return take(1).front(); }
    bool readFlag() { return readByte() != 0; }
    unsigned readEncodedUnsigned();
    int readEncodedInt();
    float readCompactFloat();
    std::string readUTF8();

    /// Reads the texts that all later fields refer to by their index.
    void readStringCache();
    const std::string& readStringRef();

private:
    ByteView take(std::size_t count);
    std::int64_t readGammaCode();

    ByteReader m_bytes;
    std::vector<std::string> m_strings;
};

} // namespace curtain
