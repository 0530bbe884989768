#include "support/stage/stage_harness.h"

#include "gfx/gl_state.h"
#include "platform/image_codec.h"
#include "stage/ime_dispatcher.h"
#include "support/gfx/gl_context.h"

#include <fstream>

namespace curtain::test {

StageHarness::StageHarness(platform::PixelSize size)
    : m_window({.size = size, .headless = true})
{
    glStateInvalidateCache();
    view()->setSurface(this);
    director()->setOpenGLView(view());
    director()->setProjection(kCCDirectorProjection2D);
    freshScene();
}

StageHarness::~StageHarness()
{
    director()->end();
    director()->frameTick();
    view()->setSurface(nullptr);
}

CCScene* StageHarness::freshScene()
{
    director()->popToRootScene();
    director()->replaceScene(CCScene::create());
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
        touches.push_back({identity, {pixel.x, view()->getFrameSize().height - pixel.y}});
    }
    switch (phase) {
    case TouchPhase::Began:
        return view()->handleTouchesBegin(touches);
    case TouchPhase::Moved:
        return view()->handleTouchesMove(touches);
    case TouchPhase::Ended:
        return view()->handleTouchesEnd(touches);
    case TouchPhase::Cancelled:
        return view()->handleTouchesCancel(touches);
    }
}

void StageHarness::tap(const CCPoint& point)
{
    touchDown(point);
    touchUp(point);
}

void StageHarness::drag(const CCPoint& from, const CCPoint& to, int moves)
{
    touchDown(from);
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
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text);
}

void StageHarness::deleteBackward()
{
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

ccColor3B StageHarness::pixelAt(float x, float y) const
{
    const CCPoint pixel = toPixels({x, y});
    return test::pixelAt(saturate(pixel.x), saturate(pixel.y));
}

bool StageHarness::saveScreenshot(const std::filesystem::path& file) const
{
    const std::optional<Bytes> png = platform::encodePng(screenshot(), false);
    std::ofstream out(file, std::ios::binary);
    return png && out.write(reinterpret_cast<const char*>(png->data()), std::ssize(*png)).flush();
}

CCSize StageHarness::surfaceSize() const
{
    return CCSize(m_window.size().width, m_window.size().height);
}

void StageHarness::setKeyboardOpen(bool open)
{
    if (open)
        m_window.startTextInput();
    else
        m_window.stopTextInput();
}

} // namespace curtain::test
