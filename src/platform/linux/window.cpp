#include "platform/window.h"

#include "base/log.h"
#include "base/saturate.h"
#include "platform/linux/window_events.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace curtain::platform {

namespace {

using SdlWindow = std::unique_ptr<SDL_Window, decltype([](SDL_Window* window) { SDL_DestroyWindow(window); })>;
using SdlContext = std::unique_ptr<void, decltype([](SDL_GLContext context) { SDL_GL_DeleteContext(context); })>;

Window* currentWindow = nullptr;

template <class Error = WindowError>
void require(bool done, std::string_view complaint)
{
    if (!done)
        throw Error(fmt::format("{} ({})", complaint, SDL_GetError()));
}

bool holdsAbsolutePath(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0] == '/';
}

/// Left to itself, SDL falls back to drawing unseen. Wayland is tried only where libwayland can find its socket, as it
/// would otherwise print its own complaint beside ours.
const char* displayDrivers()
{
    return holdsAbsolutePath("XDG_RUNTIME_DIR") || holdsAbsolutePath("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

void describeSurface()
{
    constexpr std::pair<SDL_GLattr, int> kAttributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_ALPHA_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_STENCIL_SIZE, 8},
    };
    for (const auto& [attribute, value] : kAttributes)
        SDL_GL_SetAttribute(attribute, value);
}

/// Video and the GL driver stay loaded for the life of the process: the extension entry points that were looked up
/// remain valid, and what the driver keeps for itself is never cut off from it.
void startVideo(bool headless)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers());
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Every shader is compiled behind the engine's declarations, and Mesa would refuse an #extension line there.
    setenv("allow_glsl_extension_directive_midshader", "true", 0);
    setenv("MESA_DEBUG", "silent", 0); // Or it announces that option at every start.

    if (headless)
        require(SDL_Init(SDL_INIT_VIDEO) == 0, "cannot draw off screen");
    else
        require<NoDisplayError>(SDL_Init(SDL_INIT_VIDEO) == 0, "cannot open a display");
    describeSurface();
    require(SDL_GL_LoadLibrary(nullptr) == 0, "OpenGL ES 2.O is required.");
}

SdlWindow makeWindow(PixelSize size, Uint32 flags = 0)
{
    return SdlWindow(SDL_CreateWindow("Curtaincall", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.width,
                                      size.height, SDL_WINDOW_OPENGL | flags));
}

WindowBorders bordersOf(SDL_Window* window)
{
    WindowBorders borders;
    if (SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
        return {};
    return borders;
}

} // namespace

struct Window::State {
    /// A phone's screen is taller than many a desktop's, and a window turned keeps its corner where it was: so the
    /// window is put back on the display that it is on, frame and all, as far as it fits. A window manager may place
    /// it otherwise.
    void placeOnItsDisplay()
    {
        placedWithin = bordersOf(window.get());
        SDL_Rect area;
        const int display = SDL_GetWindowDisplayIndex(window.get());
        if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0)
            return;
        const PixelRect placed = placeOnDisplay({area.x, area.y, area.w, area.h}, options.size, placedWithin);
        SDL_SetWindowPosition(window.get(), placed.x, placed.y);
    }

    WindowOptions options;
    SdlWindow window;
    SdlContext context;
    WindowEvents events;
    /// The frame is known only some time after the window is shown.
    WindowBorders placedWithin;
};

Window::Window(const WindowOptions& options)
    : m_state(new State{options})
{
    startVideo(options.headless);
    // Placed before it is shown, and again once the window manager has said what its frame takes.
    m_state->window = makeWindow(options.size, options.headless ? 0 : SDL_WINDOW_HIDDEN);
    require(m_state->window != nullptr, "cannot open a window");
    if (!options.headless) {
        m_state->placeOnItsDisplay();
        SDL_ShowWindow(m_state->window.get());
    }
    m_state->context.reset(SDL_GL_CreateContext(m_state->window.get()));
    require(m_state->context != nullptr, "OpenGL ES 2.O is required.");
    SDL_GL_SetSwapInterval(options.waitsForRefresh && !options.headless);
    stopTextInput();
    currentWindow = this;
}

Window::~Window()
{
    if (currentWindow == this)
        currentWindow = nullptr;
}

Window* Window::current()
{
    return currentWindow;
}

PixelSize Window::size() const
{
    return m_state->options.size;
}

void Window::resize(PixelSize size)
{
    if (!m_state->options.headless) {
        SDL_SetWindowSize(m_state->window.get(), size.width, size.height);
    } else if (SdlWindow other = makeWindow(size);
               other && SDL_GL_MakeCurrent(other.get(), m_state->context.get()) == 0) {
        // An off-screen surface keeps the size that it was made with.
        m_state->window = std::move(other);
    } else {
        CCEngineLog("cannot resize the surface ({})", SDL_GetError());
        return;
    }
    m_state->options.size = size;
    if (!m_state->options.headless)
        m_state->placeOnItsDisplay();
}

void Window::swapBuffers()
{
    if (m_state->options.headless)
        glFlush();
    else
        SDL_GL_SwapWindow(m_state->window.get());
}

Bitmap Window::readFrame() const
{
    const auto [width, height] = size();
    const std::ptrdiff_t rowLength = 4 * width;
    Bytes pixels(rowLength * height);

    GLint drawnTo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnTo);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, drawnTo);

    Bitmap frame{width, height, Bytes(pixels.size()), Bitmap::Alpha::Opaque};
    for (int row = 0; row < height; ++row)
        std::copy_n(&pixels[row * rowLength], rowLength, &frame.pixels[(height - 1 - row) * rowLength]);
    for (std::uint8_t *pixel = frame.pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4)
        pixel[3] = 255;
    return frame;
}

void Window::dispatchEvents(WindowListener& input, LifecycleListener& lifecycle)
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        int height = 0;
        SDL_GetWindowSize(m_state->window.get(), nullptr, &height);
        m_state->events.setSpareHeight(height - size().height);
        m_state->events.translate(event, input, lifecycle);
    }
    if (!m_state->options.headless && bordersOf(m_state->window.get()) != m_state->placedWithin)
        m_state->placeOnItsDisplay();
}

void Window::startTextInput()
{
    SDL_StartTextInput();
}

void Window::stopTextInput()
{
    SDL_StopTextInput();
}

bool Window::isTakingText() const
{
    return SDL_IsTextInputActive();
}

void Window::setTextInputArea(const CCRect& area)
{
    const SDL_Rect box{saturate<short>(area.origin.x), saturate<short>(area.origin.y), saturate<short>(area.size.width),
                       saturate<short>(area.size.height)};
    SDL_SetTextInputRect(&box);
}

void* glProcAddress(const char* name)
{
    return SDL_GL_GetProcAddress(name);
}

std::string clipboardText()
{
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void setClipboardText(const std::string& text)
{
    SDL_SetClipboardText(text.c_str());
}

} // namespace curtain::platform
