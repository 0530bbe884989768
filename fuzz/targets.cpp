/*
 * Lists the fuzz targets in one table and finds the files that each starts from. A row ties a name
 * to the reader that gets the bytes and to its limits, and the name also picks the target's two
 * folders, one for the corpus and one for past crashes. The table is built once and shared, while
 * the folders are read anew at each call, so a file added there needs no change here.
 */
#include "fuzz/targets.h"

#include "fuzz/readers.h"
#include "support/source_path.h"

#include <algorithm>
#include <filesystem>

namespace curtain::fuzz {

namespace {

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code noFolder;
    // With the error code, a folder that is missing or cannot be opened gives an empty list
    // instead of an exception, so a target can do without one.
    for (const auto& entry : std::filesystem::directory_iterator(test::sourcePath(folder), noFolder))
        paths.push_back(entry.path());
    // A directory yields its entries in no set order; sorting makes the list repeatable.
    std::ranges::sort(paths);
    return paths;
}

} // namespace

std::vector<std::string> Target::seeds() const
{
    std::vector<std::string> paths = filesIn("fuzz/corpus/" + name);
    // Samples follow the corpus in the order of their row and are not sorted in with it.
    for (const std::string& sample : samples)
        paths.push_back(test::sourcePath(sample));
    return paths;
}

std::vector<std::string> Target::crashes() const
{
    return filesIn("fuzz/crashes/" + name);
}

const std::vector<Target>& targets()
{
    static const std::string showcase = "examples/showcase/";
    static const std::string files = "tests/files/data/";
    static const std::string images = "tests/support/data/images/";
    static const std::string sounds = "tests/audio/data/";

    // A row may stop early, and the members left out take their defaults: "tunnel" has no samples,
    // 8192 bytes and 20 seconds. The time limit follows from the text flag, so "label" gets 10
    // seconds without naming them.
    static const std::vector<Target> table = {
        {"packets", readPackets, {}, kLongInput},
        {"tunnel", readTunnelReplies},

        {"zip", readZip, {}, kLongInput},
        {"ccz", readCompressed, {files + "digits.gz", files + "digits.zlib", files + "digits_scrambled.ccz"}},
        {"xxtea", readEnciphered},
        {"plist", readPropertyList, {files + "sample_binary.plist", files + "sample_xml.plist"}},
        {"image",
         readImage,
         {images + "grey.tiff", images + "quarters.jpg", images + "quarters.png", images + "quarters.tiff",
          images + "quarters.webp", images + "quarters_16bit.png", images + "quarters_cmyk.jpg",
          images + "quarters_palette.png"},
         kLongInput},
        {"sound",
         readSound,
         {sounds + "tone.aiff", sounds + "tone.caf", sounds + "tone.mp3", sounds + "tone.ogg", sounds + "tone.wav"}},
        {"amr", readVoice, {sounds + "foreign.amr", sounds + "recorded.amr"}},

        {"pvr", readPvr},
        {"tga", readTga},
        {"sheet", readSpriteSheet, {showcase + "sprites/treasure.plist"}},
        {"font", readBitmapFont, {showcase + "labels/capitals.fnt"}},
        {"tmx", readTileMap, {showcase + "tilemaps/island.tmx"}},
        {"particles", readParticles, {showcase + "particles/fountain.plist", showcase + "particles/vortex.plist"}},
        {"richtext", readRichText, {}, kTextInput, true},
        {"label", readLabel, {}, kTextInput, true},
        {"widgets", readWidgets, {showcase + "widgets/table_rules.json"}},
        {"ccbi", readDocument, {showcase + "documents/coin.ccbi", showcase + "documents/gem.ccbi"}},
        {"armature", readArmature, {showcase + "armatures/walker.json"}},
        {"nodes", readNodeFile, {showcase + "armatures/parade.json"}},
        {"skeleton", readSkeleton, {showcase + "bonekit/skeleton.xml", showcase + "bonekit/texture.xml"}},

        {"pb", readProtocolBuffer},
        {"pack", readPacked},
        {"chunks", readChunks, {showcase + "scripts/main.lua"}},
        {"tables", readServerTables},

        {"accelerometer", readAccelerometer},
    };
    return table;
}

const Target* targetNamed(std::string_view name)
{
    // The pointer stays good until the program exits, because the table is static and const.
    const auto found = std::ranges::find(targets(), name, &Target::name);
    return found == targets().end() ? nullptr : &*found;
}

} // namespace curtain::fuzz
