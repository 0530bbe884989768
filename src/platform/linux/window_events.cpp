/*
 * Turns SDL's events into calls on two listeners: touches, keys and text go to the window's,
 * focus, minimising and quitting to the lifecycle's. The left mouse button plays a single finger.
 * What is remembered between events, whether the finger is down and where, and whether the window
 * is focused or minimised, serves to drop events that change nothing.
 */
#include "platform/linux/window_events.h"

#include <optional>
#include <utility>

namespace curtain::platform {

namespace {

std::optional<EditKey> editKeyOf(const SDL_Keysym& key)
{
    constexpr std::pair<SDL_Keycode, EditKey> kKeys[] = {
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},   {SDLK_LEFT, EditKey::Left},
        {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},       {SDLK_END, EditKey::End},
        {SDLK_RETURN, EditKey::Return},       {SDLK_KP_ENTER, EditKey::Return},
    };
    // Asked before the table, which has no V: without Ctrl the key is no edit key.
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL))
        return EditKey::Paste;
    for (const auto& [code, editKey] : kKeys) {
        if (code == key.sym)
            return editKey;
    }
    return std::nullopt;
}

void press(const SDL_KeyboardEvent& key, WindowListener& input)
{
    // Held down, Escape goes back only once, whereas edit keys repeat, and count only while text
    // is being taken.
    if (key.keysym.sym == SDLK_ESCAPE && !key.repeat)
        input.onBackKey();
    else if (const auto editKey = editKeyOf(key.keysym); editKey && SDL_IsTextInputActive())
        input.onEditKey(*editKey);
}

} // namespace

void WindowEvents::translate(const SDL_Event& event, WindowListener& input, LifecycleListener& lifecycle)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                  event.button.y, input);
        break;
    case SDL_MOUSEMOTION:
        touch(TouchPhase::Moved, event.motion.x, event.motion.y, input);
        break;
    case SDL_KEYDOWN:
        press(event.key, input);
        break;
    case SDL_TEXTINPUT:
        input.onText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        input.onComposition(event.edit.text);
        break;
    case SDL_WINDOWEVENT:
        changeState(static_cast<SDL_WindowEventID>(event.window.event), input, lifecycle);
        break;
    case SDL_QUIT:
        lifecycle.onQuit();
        break;
    }
}

void WindowEvents::touch(TouchPhase phase, int x, int y, WindowListener& input)
{
    // A press while the finger is down, or a move or release while it is up, is dropped. So moving
    // the mouse with no button held reports nothing, nor does the release that follows a cancelled
    // touch.
    if (m_fingerDown == (phase == TouchPhase::Began))
        return;
    m_fingerDown = phase != TouchPhase::Ended;
    // The spare height is what the window has beyond the size asked for, and is taken off the top:
    // with 20 to spare, a click at y 50 becomes 30.
    m_finger = {static_cast<float>(x), static_cast<float>(y - m_spareHeight)};
    input.onTouch(phase, m_finger);
}

void WindowEvents::cancelTouch(WindowListener& input)
{
    // Cancelled where the finger was last reported, as these window events bring no position.
    if (std::exchange(m_fingerDown, false))
        input.onTouch(TouchPhase::Cancelled, m_finger);
}

void WindowEvents::changeState(SDL_WindowEventID change, WindowListener& input, LifecycleListener& lifecycle)
{
    switch (change) {
    // As on the phone, an application is inactive before it goes to the background, and back before it is active.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // Focus may come back before the window is reported restored; the later event then finds
        // nothing to change.
        setMinimised(false, lifecycle);
        setFocused(true, lifecycle);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        cancelTouch(input);
        setFocused(false, lifecycle);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        cancelTouch(input);
        setFocused(false, lifecycle);
        setMinimised(true, lifecycle);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // Focus is left alone here, and returns only with its own event.
        setMinimised(false, lifecycle);
        break;
    default:
        break;
    }
}

void WindowEvents::setFocused(bool focused, LifecycleListener& lifecycle)
{
    // Only a change is reported: minimising a window that has already lost focus does not announce
    // the loss twice.
    if (std::exchange(m_focused, focused) != focused)
        lifecycle.onFocusChanged(focused);
}

void WindowEvents::setMinimised(bool minimised, LifecycleListener& lifecycle)
{
    if (std::exchange(m_minimised, minimised) != minimised)
        lifecycle.onMinimisedChanged(minimised);
}

} // namespace curtain::platform
