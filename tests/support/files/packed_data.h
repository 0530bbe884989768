#pragma once

// Makes the packed and enciphered forms in which resources ship. Strings here are plain runs of bytes.

#include <string>
#include <string_view>
#include <vector>

namespace curtain::test {

struct ZipEntry {
    std::string name;
    std::string content;
    bool stored = false; ///< Not deflated, so that a test can find the content in the archive and damage it.
};

/// Names are written as they are given, repeated or unsafe ones too.
std::string zipOf(const std::vector<ZipEntry>& entries);

/// A plain ccz container.
std::string cczOf(std::string_view content);

/// The sign and the ciphertext, under the script key and sign of the settings.
std::string enciphered(std::string_view plain);

/// Deciphering on with that key and sign, as the application switches it on at start, for as long as this lives.
/// The key and the sign are the process's, so it leaves deciphering off again.
class ScriptCipherInUse {
public:
    ScriptCipherInUse() { renew(); }
    ~ScriptCipherInUse();
    ScriptCipherInUse(const ScriptCipherInUse&) = delete;
    ScriptCipherInUse& operator=(const ScriptCipherInUse&) = delete;

    /// Sets the same key and sign again, as a script may at any time.
    void renew() const;
};

} // namespace curtain::test
