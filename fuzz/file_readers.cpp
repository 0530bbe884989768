// Files that are read without GL.

#include "audio/effects/decoded_sound.h"
#include "audio/voice/amr_codec.h"
#include "base/compression.h"
#include "base/dictionary.h"
#include "base/settings.h"
#include "base/xxtea.h"
#include "base/zip_file.h"
#include "files/compressed_files.h"
#include "files/file_utils.h"
#include "files/property_list.h"
#include "files/script_cipher.h"
#include "fuzz/readers.h"
#include "gfx/image.h"
#include "net/client/xml_parser.h"
#include "platform/property_list.h"

namespace curtain::fuzz {

// Walks the archive by name until an empty name ends the list. An entry that cannot be read does
// not stop the walk, and one that can is enough for true.
bool readZip(Rig&, ByteView input)
{
    CCZipFile* archive = CCZipFile::createWithBuffer(toBytes(input));
    if (!archive)
        return false;
    bool hasRead = false;
    for (std::string name = archive->getFirstFilename(); !name.empty(); name = archive->getNextFilename())
        hasRead |= archive->getFileData(name).has_value();
    archive->getFileData("no such entry");
    return hasRead;
}

bool readCompressed(Rig& rig, ByteView input)
{
    require(!Settings::shared().overlay(R"({"ccz": {"key1": 1, "key2": 2, "key3": 3, "key4": 4294967294}})"),
            "the key of the scrambled seed can be set");
    // Its result is dropped: the two calls below decide what is returned, and the second runs only
    // when the first fails.
    ZipUtils::inflateGZipFile(CCFileUtils::sharedFileUtils()->fullPathForFilename(rig.file("input.gz", input)));
    return ZipUtils::inflateCCZ(input) || ZipUtils::inflateMemory(input);
}

bool readEnciphered(Rig&, ByteView input)
{
    // The first piece is the cipher text and the last is the key; an input of one piece serves as
    // both.
    const std::vector<std::string_view> pieces = piecesOf(input);
    const ByteView key = asBytes(pieces.back());
    decryptXXTEA(asBytes(pieces.front()), key);
    // Here the whole input is the plain text, under the same key. An empty one is left out of the
    // round trip.
    if (!input.empty())
        require(decryptXXTEA(encryptXXTEA(input, key), key) == toBytes(input), "deciphering undoes enciphering");
    return isEnciphered(input) && decipher(toBytes(input));
}

/// The input is also tried as any XML document, which is how the client's configuration is read.
bool readPropertyList(Rig& rig, ByteView input)
{
    net::XMLParser::parseXMLString(asText(input));
    const std::optional<platform::Property> root = platform::parsePropertyList(input);
    if (!root)
        return false;
    platform::parsePropertyList(platform::formatPropertyList(*root));
    // The same bytes now go through a file, as an array and as a dictionary, and only the
    // dictionary decides the result.
    const std::string file = rig.file("input.plist", input);
    createArrayWithContentsOfFile(file);
    return createDictionaryWithContentsOfFile(file);
}

bool readImage(Rig&, ByteView input)
{
    const Ref<CCImage> image = makeRef<CCImage>();
    if (!image->initWithImageData(input))
        return false;
    // Starting from a size_t keeps the product from being worked out in a narrower type. An image
    // of 3 by 2 has 24 bytes.
    require(image->getData().size() == std::size_t{4} * image->getWidth() * image->getHeight(),
            "an image has four bytes for each pixel");
    return true;
}

/// The name says only whether the limits of a WAV effect apply. The format is told from the content.
bool readSound(Rig& rig, ByteView input)
{
    const auto decodeAs = [&](const std::string& name) {
        const DecodedSound sound =
            decodeSoundFile(CCFileUtils::sharedFileUtils()->fullPathForFilename(rig.file(name, input)));
        if (sound.data.empty())
            return false;
        // Two channels of 16 bits make a frame of 4 bytes. The check below tests that this is
        // above 0 before it divides by it.
        const int frameSize = sound.format.channels * sound.format.bitsPerSample / 8;
        require(sound.format.sampleRate > 0 && frameSize > 0 && sound.data.size() % frameSize == 0,
                "a sound has a rate and whole frames");
        return true;
    };
    // The second name is tried only if the first gives no sound.
    return decodeAs("input.wav") || decodeAs("input.caf");
}

bool readVoice(Rig&, ByteView input)
{
    ByteReader frames(input);
    // The opening bytes are passed over without being compared, so the decoder is reached whatever
    // they are.
    frames.skip(amrMagic.size());
    AmrDecoder decoder;
    platform::Samples samples;
    while (decoder.decodeFrame(frames, samples))
        require(samples.size() % amrFrameSamples == 0, "frames are decoded whole");
    return !samples.empty();
}

} // namespace curtain::fuzz
