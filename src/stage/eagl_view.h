#pragma once

#include "platform/window.h"
#include "stage/egl_view.h"
#include "stage/keyboard_notification.h"

#include <functional>
#include <optional>
#include <span>

namespace curtain {

/// Whoever the keyboard types to. The view itself is one; an edit box brings its own.
class TextResponder {
public:
    virtual void insertText(const std::string& text) = 0;
    /// The composition so far, which insertText will replace.
    virtual void setMarkedText(const std::string& text) = 0;
    virtual void pressEditKey(platform::EditKey key) = 0;
    /// The keyboard has been closed, or has gone to another responder.
    virtual void didResignFirstResponder() {}

protected:
    ~TextResponder() = default;
};

/// The one view that the engine draws in. It owns the window, and turns what happens there into the engine's touches,
/// keys and text. Its content scale is 1: a point of the view is a pixel.
class EAGLView final : public ViewSurface, public TextResponder, private platform::WindowListener {
public:
    /// Null while there is none.
    static EAGLView* sharedEGLView();

    /// Becomes the surface of CCEGLView. Throws platform::WindowError.
    explicit EAGLView(const platform::WindowOptions& options);
    ~EAGLView() override;

    platform::Window& window() { return m_window; }
    const platform::Window& window() const { return m_window; }
    CCSize surfaceSize() const override { return CCSize(getWidth(), getHeight()); }
    int getWidth() const { return m_window.size().width; }
    int getHeight() const { return m_window.size().height; }

    void swapBuffers() override;
    /// Called when a frame is complete, just before it is shown.
    void setFrameListener(std::function<void()> listener) { m_frameListener = std::move(listener); }

    /// Has one more frame drawn, in the next turn of the run loop.
    void setNeedsLayout() override;

    /// In landscape the window lies on its long side. Telling CCEGLView the new frame size is up to the scripts.
    void setOrientation(InterfaceOrientation orientation);
    InterfaceOrientation orientation() const { return m_orientation; }

    /// Takes the user's input, and leaves the rest of what has happened to the listener.
    void dispatchEvents(platform::LifecycleListener& lifecycle) { m_window.dispatchEvents(*this, lifecycle); }

    /// Hands the first ten touches of the batch to CCEGLView.
    void handleTouches(platform::TouchPhase phase, std::span<const ViewTouch> touches);

    /// Opens the keyboard for the responder, which has to resign before it dies.
    void makeFirstResponder(TextResponder& responder);
    /// Closes the keyboard, whoever has it.
    void resignFirstResponder();
    TextResponder* firstResponder() const { return m_firstResponder; }

    // As a responder, the view types to the text-input dispatcher.
    void setKeyboardOpen(bool open) override;
    void insertText(const std::string& text) override;
    void setMarkedText(const std::string& text) override { m_markedText = text; }
    void pressEditKey(platform::EditKey key) override;
    void deleteBackward();
    /// Inserts the composition as it stands.
    void unmarkText();

    /// Passes it on to the text-input dispatcher, in design units.
    void onUIKeyboardNotification(const KeyboardNotification& notification);
    bool isKeyboardShown() const { return m_isKeyboardShown; }
    /// Repeats the last notification that the keyboard will show.
    void doAnimationWhenAnotherEditBeClicked();
    /// Moves the frame out of the keyboard's way by a distance in design units; back for one of 0 or less.
    void doAnimationWhenKeyboardMove(float duration, float distance);
    /// Where the view would lie on the phone's screen. The window stays put, as no keyboard ever covers it.
    CCRect frame() const;

private:
    void onTouch(platform::TouchPhase phase, const CCPoint& position) override;
    void onBackKey() override;
    void onText(const std::string& text) override;
    void onComposition(const std::string& text) override;
    void onEditKey(platform::EditKey key) override;

    void layoutSubviews();
    void handOverKeyboard(TextResponder* responder);
    InterfaceOrientation keyboardOrientation() const;
    CCRect turnUpright(const CCRect& keyboard) const;

    platform::Window m_window;
    platform::PixelSize m_portraitSize;
    InterfaceOrientation m_orientation = InterfaceOrientation::Portrait;
    std::function<void()> m_frameListener;
    bool m_needsLayout = false;

    TextResponder* m_firstResponder = nullptr;
    std::string m_markedText;

    std::optional<KeyboardNotification> m_keyboardShowNotification;
    bool m_isKeyboardShown = false;
    CCPoint m_frameOrigin;
};

} // namespace curtain
