/*
 * Runs a director on a headless surface, one requested frame at a time. Touches are turned from
 * scene points into view pixels and enter through the surface, while text and the backspace key go
 * to the first responder, or to the surface when there is none. Pixel reads use the same
 * conversion, so a test names one place for both input and output.
 */
#include "support/stage/stage_harness.h"

#include "gfx/gl_state.h"
#include "platform/image_codec.h"
#include "support/gfx/gl_context.h"

#include <fstream>

namespace curtain::test {

StageHarness::StageHarness(platform::PixelSize size)
    : m_surface({.size = size, .headless = true})
{
    // State cached for an earlier surface need not match this one's context.
    glStateInvalidateCache();
    director()->setOpenGLView(view());
    director()->setProjection(kCCDirectorProjection2D);
    freshScene();
}

StageHarness::~StageHarness()
{
    director()->end();
    director()->frameTick();
}

CCScene* StageHarness::freshScene()
{
    director()->popToRootScene();
    director()->replaceScene(CCScene::create());
    // The new scene takes over in a frame; until then scene() would not answer it.
    drawFrame();
    return scene();
}

void StageHarness::step(int frames, float delta)
{
    for (int frame = 0; frame < frames; ++frame)
        director()->frameTick(delta);
}

void StageHarness::advance(float seconds, float delta)
{
    // For 0.04 seconds at 1/60 this gives 2 whole frames, and a last one of about 0.0067 seconds.
    const int wholeFrames = saturate(seconds / delta);
    step(wholeFrames, delta);
    if (const float rest = seconds - wholeFrames * delta; rest > 0)
        step(1, rest);
}

CCPoint StageHarness::toPixels(const CCPoint& point) const
{
    return view()->getViewPortRect().origin + ccpCompMult(point, {view()->getScaleX(), view()->getScaleY()});
}

void StageHarness::touch(TouchPhase phase, const std::vector<Finger>& fingers)
{
    std::vector<ViewTouch> touches;
    for (const auto& [identity, point] : fingers) {
        const CCPoint pixel = toPixels(point);
        // The view counts downwards from the top: in a frame 320 high, a pixel 20 from the bottom
        // is at 300.
        touches.push_back({identity, {pixel.x, view()->getFrameSize().height - pixel.y}});
    }
    m_surface.handleTouches(phase, touches);
}

void StageHarness::tap(const CCPoint& point)
{
    touchDown(point);
    touchUp(point);
}

void StageHarness::drag(const CCPoint& from, const CCPoint& to, int moves)
{
    touchDown(from);
    // Four moves stop at 1/4, 1/2, 3/4 and the end itself. With none, the finger just goes down at
    // one place and up at the other.
    for (int move = 1; move <= moves; ++move)
        touchMove(from.lerp(to, static_cast<float>(move) / moves));
    touchUp(to);
}

void StageHarness::pressKey(int key)
{
    director()->getKeypadDispatcher()->dispatchKeypadMSG(key);
}

void StageHarness::typeText(const std::string& text)
{
    TextResponder* responder = m_surface.firstResponder();
    (responder ? responder : &m_surface)->insertText(text);
}

void StageHarness::deleteBackward()
{
    TextResponder* responder = m_surface.firstResponder();
    (responder ? responder : &m_surface)->pressEditKey(platform::EditKey::Backspace);
}

ccColor3B StageHarness::pixelAt(float x, float y) const
{
    const CCPoint pixel = toPixels({x, y});
    // Qualified because this member hides the free function of the same name.
    return test::pixelAt(saturate(pixel.x), saturate(pixel.y));
}

bool StageHarness::saveScreenshot(const std::filesystem::path& file) const
{
    const std::optional<Bytes> png = platform::encodePng(screenshot(), false);
    std::ofstream out(file, std::ios::binary);
    // Flushing first lets a failure to write the buffered bytes show in the answer.
    return png && out.write(reinterpret_cast<const char*>(png->data()), std::ssize(*png)).flush();
}

} // namespace curtain::test
