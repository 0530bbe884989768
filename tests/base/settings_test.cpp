/*
 * Checks how JSON overlays change the default settings. overlay() answers nothing on success and
 * otherwise a complaint that names the setting or the position in the text.
 */
#include "base/settings.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

TEST(Settings, AnOverlayChangesOnlyWhatItNames)
{
    Settings settings;
    EXPECT_EQ(settings.overlay(R"({"accelerometer": {"port": 9}})"), std::nullopt);
    EXPECT_EQ(settings.integer("accelerometer.port"), 9);
    EXPECT_EQ(settings.text("script.sign"), "vfnpm");
}

TEST(Settings, ABadOverlayIsExplainedAndChangesNothing)
{
    // Several cases put a valid sign beside the faulty entry. The check after the loop would see
    // that sign if an overlay were applied piece by piece.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"script": {"sign": "x", "sing": "x"}})", "unknown setting 'script.sing'"},
        {R"({"script": {"sign": "x", "key": 1}})", "setting 'script.key' must be a text"},
        {R"({"script": {"sign": []}})", "setting 'script.sign' is not a flag, a number or a text"},
        {R"({"script": {"sign": "x"}, "network": {"stallTimeout": -0.5}})",
         "setting 'network.stallTimeout' must be at least 0"},
        {"[]", "the settings are not a JSON object"},
        {"", "bad JSON at byte 0: The document is empty."},
    };
    // One object takes all the overlays in turn, so a change left by any of them would last until
    // the end.
    Settings settings;
    for (const auto& [json, complaint] : cases)
        EXPECT_EQ(settings.overlay(json), complaint);
    EXPECT_EQ(settings.text("script.sign"), "vfnpm");
}

} // namespace
} // namespace curtain::test
