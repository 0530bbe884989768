#include "platform/linux/text/kept_layouts.h"
#include "platform/linux/text/text_layer.h"
#include "scene/labels/label_ttf.h"
#include "support/stage/stage_harness.h"

#include <benchmark/benchmark.h>

namespace curtain {
namespace {

/// A game's message, as long as a label shows it: a line of a chat, a paragraph of a quest, a page of a dialog. Cut
/// between characters.
std::string messageOf(std::size_t bytes)
{
    static const std::string kMessage =
        "\u6b22\u8fce\u56de\u6765\uff0c\u52c7\u58eb\uff01"
        "\u94c1\u5821\u7684\u5927\u95e8\u5c06\u5728\u9ece\u660e\u65f6\u6253\u5f00\u3002"
        "\u4efb\u52a1\u5b8c\u6210\uff1a\u83b7\u5f97250\u91d1\u5e01\u548c\u4e00\u628a\u751f\u9508\u7684\u957f"
        "\u5251\u3002"
        "\u73a9\u5bb6\u300c\u7c73\u62c9_77\u300d\u5411\u4f60\u53d1\u8d77\u4e86\u51b3\u6597\uff01"
        "\u80cc\u5305\u5df2\u6ee1\uff0c\u8bf7\u5148\u51fa\u552e\u6216\u4e22\u5f03\u4e00\u4e9b\u7269\u54c1"
        "\u3002";
    std::string text;
    while (text.size() <= bytes)
        text += kMessage;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return text.substr(0, end);
}

enum class Outline { None, Stroke, StrokeAndShadow };

/// A label of a message that the layer has not laid out, as a label of a new message is drawn, to its texture: plain,
/// with a stroke of 2, and with a shadow too. Each turn drops the kept layouts and shows the other of two texts.
void labelOfAMessage(benchmark::State& state, Outline outline)
{
    const test::StageHarness stage;
    const Ref<CCLabelTTF> label = CCLabelTTF::create("", "Helvetica", 20, CCSize(400, 0), kCCTextAlignmentLeft);
    if (outline != Outline::None)
        label->enableStroke({40, 20, 0}, 2, false);
    if (outline == Outline::StrokeAndShadow)
        label->enableShadow(CCSize(2, -2), 1, 2, false);
    const std::string text = messageOf(static_cast<std::size_t>(state.range(0)));
    const std::string texts[] = {text, "!" + text.substr(text.find("\u8fce"))};
    int turn = 0;
    for (auto _ : state) {
        platform::TextLayer::current().layouts().clear();
        label->setString(texts[turn++ % 2]);
        benchmark::DoNotOptimize(label->getTexture());
    }
}
BENCHMARK_CAPTURE(labelOfAMessage, plain, Outline::None)->Arg(40)->Arg(400)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(labelOfAMessage, stroke, Outline::Stroke)
    ->Arg(40)
    ->Arg(400)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(labelOfAMessage, strokeAndShadow, Outline::StrokeAndShadow)
    ->Arg(40)
    ->Arg(400)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace curtain
