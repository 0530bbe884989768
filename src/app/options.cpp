/*
 * Turns the command line into an Options value. parseOptions sets the default bundle first, has
 * declare tie each argument to a field, runs the CLI11 parser and checks the resulting paths last.
 * What the parser rejects, a malformed size and an unusable path all leave as UsageError, while a
 * request for help yields no options at all.
 */
#include "app/options.h"

#include "app/app_delegate.h"
#include "platform/folders.h"
#include "platform/process.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <filesystem>

namespace fs = std::filesystem;

namespace curtain {

namespace {

constexpr int kMaxSide = 8192;
constexpr const char* kDefaultBundle = "examples/showcase";

/// 0 for anything but a number in range.
int parseSide(std::string_view text)
{
    int side = 0;
    const char* const end = text.data() + text.size();
    // from_chars stops at the first character that is not a digit, so comparing with the end
    // rejects "640px". An empty text or a number too large for int leaves side at 0, which the
    // range test turns away.
    return std::from_chars(text.data(), end, side).ptr == end && side > 0 && side <= kMaxSide ? side : 0;
}

platform::PixelSize parseSize(std::string_view text)
{
    const auto cross = text.find('x');
    // For "640x480" cross is 3 and the parts are "640" and "480". Without an x, cross + 1 wraps
    // round to 0 and both parts are the whole text, so "640" would pass as 640 by 640 but for the
    // npos test below.
    const platform::PixelSize size{parseSide(text.substr(0, cross)), parseSide(text.substr(cross + 1))};
    if (cross == text.npos || size.width == 0 || size.height == 0)
        throw UsageError(fmt::format("--size: '{}' is not WxH with sides from 1 to {}", text, kMaxSide));
    return size;
}

/// The build folders lie inside the source tree, so the showcase is somewhere above the program.
std::string defaultBundle()
{
    std::error_code ignored;
    // The first turn strips the program's own file name, and the walk ends at the root, which has
    // no relative part. The error code keeps an unreadable folder from throwing: it counts as no
    // match.
    for (fs::path folder = platform::executablePath(); folder.has_relative_path();) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / kDefaultBundle, ignored))
            return folder / kDefaultBundle;
    }
    // A relative path, so it is looked up from the working directory; checkPaths reports it if
    // nothing is there.
    return kDefaultBundle;
}

void checkPaths(const Options& options)
{
    std::error_code ignored;
    if (!platform::readFile(fs::path(options.bundle) / kMainScript))
        throw UsageError(fmt::format("'{}' is not a bundle: cannot read its {}", options.bundle, kMainScript));
    // A bare file name, or no screenshot at all, has an empty parent and needs no folder check.
    if (const fs::path folder = fs::path(options.screenshot).parent_path();
        !folder.empty() && !fs::is_directory(folder, ignored))
        throw UsageError(fmt::format("--screenshot: there is no folder '{}'", folder.string()));
}

// The parser keeps references to the fields, so options has to outlive the parse.
void declare(CLI::App& parser, Options& options)
{
    // default_str alters the help text only; the value itself is already in options.bundle.
    parser.add_option("BUNDLE", options.bundle, "The folder of resources, holding scripts/main.lua")
        ->type_name("")
        ->default_str(kDefaultBundle);
    parser.add_option("--documents", options.documents, "The writable folder; by default under $XDG_DATA_HOME")
        ->option_text("DIR");
    // A UsageError from parseSize is no CLI::ParseError, so it passes through parseOptions with
    // its own message.
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            fmt::format("The screen in pixels; by default {}x{}", options.size.width, options.size.height))
        ->option_text("WxH");
    parser.add_option("--settings", options.settings, "JSON to lay over the default settings")->option_text("FILE");
    parser.add_flag("--headless", options.headless, "Draw off screen and stay silent");
    parser.add_flag("--fixed-step", options.fixedStep, "Do not wait between frames; each takes one interval");
    parser.add_option("--frames", options.frames, "Quit after N frames, with status 1 if a script failed")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->option_text("N");
    parser.add_option("--screenshot", options.screenshot, "Save the last frame as PNG")->option_text("FILE");
}

} // namespace

std::optional<Options> parseOptions(int argc, const char* const* argv)
{
    Options options{.bundle = defaultBundle()};
    CLI::App parser("Runs the game scripts of a bundle.", "curtaincall");
    declare(parser, options);
    try {
        // CallForHelp derives from ParseError, so its handler has to stand first.
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    checkPaths(options);
    return options;
}

} // namespace curtain
