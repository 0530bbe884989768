#pragma once

// The window that stands in for the phone's screen: its OpenGL ES 2.0 surface and its input. Main thread only.

#include "base/geometry.h"
#include "platform/bitmap.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace curtain::platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// What a window manager draws round a window, in pixels on each side.
struct WindowBorders {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool operator==(const WindowBorders&) const = default;
};

/// Where a window of the size goes on a display whose usable area is the one given, for it and its borders to be seen:
/// centred on each axis where they fit, and from the area's top or left where they do not. It is never made smaller.
PixelRect placeOnDisplay(const PixelRect& usableArea, PixelSize size, const WindowBorders& borders = {});

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The keys that edit a text rather than add to it.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Return, Paste };

/// Hears what the user does in the window.
class WindowListener {
public:
    virtual ~WindowListener() = default;

    /// The mouse is one finger, down while its left button is. Pixels, from the top left corner.
    virtual void onTouch(TouchPhase /*phase*/, const CCPoint& /*position*/) {}
    virtual void onBackKey() {}

    // These three come only between startTextInput and stopTextInput. Texts are UTF-8.
    virtual void onText(const std::string& /*text*/) {}
    /// What an input method has composed so far; empty when it gives up. What it commits comes through onText.
    virtual void onComposition(const std::string& /*text*/) {}
    virtual void onEditKey(EditKey /*key*/) {}
};

/// Hears what becomes of the window as a whole.
class LifecycleListener {
public:
    virtual ~LifecycleListener() = default;

    // These two come only on a change. A new window counts as focused and not minimised.
    virtual void onFocusChanged(bool /*focused*/) {}
    virtual void onMinimisedChanged(bool /*minimised*/) {}

    virtual void onQuit() {}
};

struct WindowOptions {
    PixelSize size{640, 960};
    /// Draws off screen, and needs no display.
    bool headless = false;
    /// Whether swapBuffers waits for the display's refresh.
    bool waitsForRefresh = true;
};

struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// There is no display to open a window on, and the window was not headless.
struct NoDisplayError : WindowError {
    using WindowError::WindowError;
};

/// The surface is RGBA8 with 24 bits of depth and 8 of stencil. Its context is current for as long as the window
/// lives, so there is one window at a time.
class Window {
public:
    /// Throws NoDisplayError when there is no display, and WindowError when there is no OpenGL ES 2.0.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Null when none is open.
    static Window* current();

    PixelSize size() const;

    /// For a turn between portrait and landscape. GL objects and state are kept; what was drawn is not. The window is
    /// placed anew on its display, as it is when made.
    void resize(PixelSize size);

    void swapBuffers();

    /// What has been drawn since the last swap, opaque. A headless window keeps its frame across the swap as well.
    Bitmap readFrame() const;

    /// Tells the listeners what has happened since the last call, without waiting.
    void dispatchEvents(WindowListener& input, LifecycleListener& lifecycle);

    void startTextInput();
    void stopTextInput();
    bool isTakingText() const;

    /// Where the text being edited is, in pixels from the top left, for an input method to put its candidates next to.
    void setTextInputArea(const CCRect& area);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// An entry point of a GL extension. Needs a window; null when the driver has no such function.
void* glProcAddress(const char* name);

// The desktop's clipboard. With a headless window it is private to the process; before any window it stays empty.
std::string clipboardText();
void setClipboardText(const std::string& text);

} // namespace curtain::platform
