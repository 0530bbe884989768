// What the text nodes have the system's layout make of a text, counted rather than timed.

#include "platform/linux/text/guarded_layout.h"
#include "scene/labels/label_ttf.h"
#include "support/stage/stage_test.h"
#include "ui/text/rich_text.h"
#include "ui/text/stroke_label.h"
#include "ui/widgets/rich_element.h"
#include "ui/widgets/rich_text.h"

#include <array>
#include <functional>

namespace curtain::test {
namespace {

using LayoutWorkTest = StageTest;

/// The bytes of text that the layouts made while `make` ran held.
std::size_t bytesLaidOutBy(const std::function<void()>& make)
{
    const std::size_t before = platform::layoutWork().bytes;
    make();
    return platform::layoutWork().bytes - before;
}

/// One cluster of some 16 KB: a consonant with thousands of others stacked under it, each after a sign that joins it
/// to the one before. Its layout takes time that grows faster than its length. Each consonant gives another text, so
/// that no node finds what another laid out.
std::string stack(const std::string& consonant, const std::string& joiner)
{
    std::string text = consonant;
    for (int stacked = 0; stacked < 2700; ++stacked)
        text += joiner + consonant;
    return text;
}

TEST_F(LayoutWorkTest, NoNodeLaysOutAStackOfOneClusterMoreOftenThanALabel)
{
    // Khmer and Myanmar, with their signs that stack the consonant after them.
    for (const auto& [consonants, joiner] :
         {std::pair<std::array<const char*, 4>, const char*>{{"\u1780", "\u1781", "\u1782", "\u1783"}, "\u17d2"},
          {{"\u1000", "\u1001", "\u1002", "\u1003"}, "\u1039"}}) {
        const CCSize box(300, 0);
        const std::string label = stack(consonants[0], joiner);
        const std::size_t byLabel = bytesLaidOutBy([&] {
            add(CCLabelTTF::create(label, "Helvetica", 20, box, kCCTextAlignmentLeft));
            drawFrame();
        });
        // The label lays the text out in pieces that grow until one holds it whole.
        ASSERT_GE(byLabel, label.size());

        // A stroke label makes its label before it has a box, then gives it one that its line fits.
        const std::string stroked = stack(consonants[1], joiner);
        const std::size_t byStrokeLabel = bytesLaidOutBy([&] {
            CStrokeLabel* node = add(CStrokeLabel::create(stroked, "Helvetica", ccWHITE, 20));
            node->setDimensions(box);
            node->setStroke(2, ccBLACK);
            node->showStroke(true);
            drawFrame();
        });
        EXPECT_EQ(byStrokeLabel, byLabel);

        // A rich text guesses the widths of a few starts of the text, from layouts of them, then measures the
        // longest that fits, and draws it: the layout of the whole is one of those of the guesses.
        const std::string rich = stack(consonants[2], joiner);
        const std::size_t byRichText = bytesLaidOutBy([&] {
            ui::RichText* node = add(ui::RichText::create());
            node->ignoreContentAdaptWithSize(false);
            node->setSize(box);
            node->pushBackElement(ui::RichElementText::create(1, ccWHITE, 255, rich, "Helvetica", 20));
            drawFrame();
        });
        EXPECT_LT(byRichText, byLabel + rich.size());

        const std::string kv = stack(consonants[3], joiner);
        const std::size_t byKVRichText = bytesLaidOutBy([&] {
            add(KVRichText::createWithString(kv, "Helvetica", ccWHITE, 20, static_cast<int>(box.width)));
            drawFrame();
        });
        EXPECT_LT(byKVRichText, byLabel + kv.size());
    }
}

TEST_F(LayoutWorkTest, ARichTextOfBusyLinesLaysOutAboutWhatALabelOfThemDoes)
{
    // Lines of "x" and an alef by turns, thousands of runs of either direction each, a little wider than the room: each
    // line of the node's but the first holds the end of one and most of the next. Its search looks for where a line
    // ends in the line that holds its end, and lays out no start of the busy line twice over. Lines within a paragraph
    // too, whose guesses reach past the runs of the line before them.
    std::string line;
    for (int pair = 0; pair < 2000; ++pair)
        line += "x\u05d0";
    for (const std::string separator : {"\n", "\u2028"}) {
        std::string text;
        for (int lines = 0; lines < 3; ++lines)
            text += line + separator;
        const CCSize box(4000, 0);
        const std::size_t byLabel = bytesLaidOutBy([&] {
            add(CCLabelTTF::create(text, "Helvetica", 2, box, kCCTextAlignmentLeft));
            drawFrame();
        });
        // Other font sizes, so that the rich texts find nothing that the label laid out.
        KVRichText* node = nullptr;
        const std::size_t byKVRichText = bytesLaidOutBy([&] {
            node = add(KVRichText::createWithString(text, "Helvetica", ccWHITE, 3, static_cast<int>(box.width * 1.5)));
            drawFrame();
        });
        EXPECT_LT(byKVRichText, 2 * byLabel) << separator.size();
        std::string shown;
        for (CCNode* label : node->children())
            shown += static_cast<CCLabelTTF*>(label)->getString();
        EXPECT_EQ(shown, text) << separator.size();

        const std::size_t byRichText = bytesLaidOutBy([&] {
            ui::RichText* widget = add(ui::RichText::create());
            widget->ignoreContentAdaptWithSize(false);
            widget->setSize({box.width * 2, 0});
            widget->pushBackElement(ui::RichElementText::create(1, ccWHITE, 255, text, "Helvetica", 4));
            drawFrame();
        });
        EXPECT_LT(byRichText, 2 * byLabel) << separator.size();
    }
}

} // namespace
} // namespace curtain::test
