#pragma once

#include "base/color.h"
#include "platform/linux/text/text_layer.h"
#include "stage/director.h"
#include "stage/eagl_view.h"
#include "stage/scene.h"
#include "support/scoped_setting.h"

#include <filesystem>
#include <string>
#include <vector>

namespace curtain::test {

/// A headless view and a director with the 2D projection, running an empty scene, whose frames come only on request.
/// Places are in the scene's coordinates, from the bottom left corner. There is one harness at a time.
/// Every frame empties the autorelease pool, so hold a Ref to whatever is not in the scene.
class StageHarness {
public:
    using TouchPhase = platform::TouchPhase;

    static constexpr float kFrameTime = 1.f / 60;

    struct Finger {
        int identity;
        CCPoint point;
    };

    explicit StageHarness(platform::PixelSize size = {480, 320});
    /// Ends the director, which empties the caches.
    virtual ~StageHarness();

    CCDirector* director() const { return CCDirector::sharedDirector(); }
    CCEGLView* view() const { return CCEGLView::sharedOpenGLView(); }
    CCScene* scene() const { return director()->getRunningScene(); }
    platform::Window& window() { return m_surface.window(); }

    /// Drops every scene and runs a new, empty one, which takes a frame of no time.
    CCScene* freshScene();

    /// Adds the node to the running scene, and answers it.
    template <class Node>
    Node* add(Node* node, int zOrder = 0)
    {
        scene()->addChild(node, zOrder);
        return node;
    }

    /// Runs frames. The first frame of an action or a timer only starts its clock.
    void step(int frames = 1, float delta = kFrameTime);
    /// One frame in which no time passes.
    void drawFrame() { step(1, 0); }
    /// Runs as many frames as it takes for the seconds to pass; the last one may be shorter.
    void advance(float seconds, float delta = kFrameTime);

    // Input goes the whole road from the view, and runs no frame. Nodes are ranked for touches when they are drawn.
    void touch(TouchPhase phase, const std::vector<Finger>& fingers);
    void touchDown(const CCPoint& point, int finger = 0) { touch(TouchPhase::Began, {{finger, point}}); }
    void touchMove(const CCPoint& point, int finger = 0) { touch(TouchPhase::Moved, {{finger, point}}); }
    void touchUp(const CCPoint& point, int finger = 0) { touch(TouchPhase::Ended, {{finger, point}}); }
    void touchCancel(const CCPoint& point, int finger = 0) { touch(TouchPhase::Cancelled, {{finger, point}}); }
    void tap(const CCPoint& point);
    void drag(const CCPoint& from, const CCPoint& to, int moves = 4);

    /// Takes a ccKeypadMSGType.
    void pressKey(int key = kTypeBackClicked);
    void typeText(const std::string& text);
    void deleteBackward();
    bool isKeyboardOpen() const { return m_surface.window().isTakingText(); }

    // What the last frame drew.
    ccColor3B pixelAt(float x, float y) const;
    ccColor3B pixelAt(const CCPoint& point) const { return pixelAt(point.x, point.y); }
    platform::Bitmap screenshot() const { return m_surface.window().readFrame(); }
    /// As PNG. False when the file could not be written.
    bool saveScreenshot(const std::filesystem::path& file) const;

private:
    /// In pixels from the bottom left corner.
    CCPoint toPixels(const CCPoint& point) const;

    /// The test's own, made first and gone last, so that what the stage draws of text starts afresh.
    platform::TextLayer m_textLayer{true};
    /// Each test's accelerometer listens on a port of its own.
    const ScopedSetting m_anyPort{"accelerometer.port", 0.0};
    EAGLView m_surface;
};

} // namespace curtain::test
