/*
 * Builds zip, ccz and enciphered data in memory for tests, and switches the process's script
 * deciphering on and off to match.
 */
#include "support/files/packed_data.h"

#include "base/byte_reader.h"
#include "base/compression.h"
#include "base/settings.h"
#include "base/xxtea.h"
#include "files/script_cipher.h"
#include "support/scratch_folder.h"

#include <minizip/zip.h>

namespace curtain::test {

std::string zipOf(const std::vector<ZipEntry>& entries)
{
    const ScratchFolder folder;
    const zipFile archive = zipOpen(folder.path("made.zip").c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content, stored] : entries) {
        // Method 0 stores the bytes as they are.
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, stored ? 0 : Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    // Closing writes the archive's directory, so the file must not be read before this.
    zipClose(archive, nullptr);
    return folder.read("made.zip");
}

std::string cczOf(std::string_view content)
{
    Bytes header = {'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    // The unpacked length ends the header, high byte first on any host: 300 becomes 0, 0, 1, 44.
    appendNumber<std::uint32_t>(header, content.size(), std::endian::big);
    return std::string(asText(header)).append(asText(ZipUtils::deflateMemory(asBytes(content))));
}

std::string enciphered(std::string_view plain)
{
    const Settings& settings = Settings::shared();
    // The sign stays in plain form ahead of the ciphertext; only the content is encrypted.
    return settings.text("script.sign")
        .append(asText(encryptXXTEA(asBytes(plain), asBytes(settings.text("script.key")))));
}

ScriptCipherInUse::~ScriptCipherInUse()
{
    setScriptKeyAndSign("", "");
}

void ScriptCipherInUse::renew() const
{
    // Read from the settings at each call, so a test that changes the key or sign must do so
    // before this runs.
    setScriptKeyAndSign(Settings::shared().text("script.key"), Settings::shared().text("script.sign"));
}

} // namespace curtain::test
