/*
 * Stands between the platform window and the engine. Touches from the window go to CCEGLView, the
 * back key to the director's keypad dispatcher, and text to the responder that holds the keyboard,
 * which may be the view itself. Keyboard notifications are turned upright, scaled to design units
 * and sent to the text-input dispatcher. The constructor registers the view as CCEGLView's surface
 * and the destructor withdraws it, so calls from the engine arrive only in between.
 */
#include "stage/eagl_view.h"

#include "base/main_thread.h"
#include "stage/device.h"
#include "stage/director_caller.h"
#include "stage/ime_dispatcher.h"
#include "stage/keypad_dispatcher.h"

#include <algorithm>

namespace curtain {

using platform::EditKey;
using platform::TouchPhase;

namespace {

constexpr std::size_t kMaxBatch = 10;

EAGLView* sharedView = nullptr;

/// From pixels that count from the bottom left corner.
CCRect toDesignUnits(const CCRect& rect, const CCEGLView& view)
{
    const float x = view.getScaleX();
    const float y = view.getScaleY();
    return {rect.origin.x / x, rect.origin.y / y, rect.size.width / x, rect.size.height / y};
}

} // namespace

EAGLView* EAGLView::sharedEGLView()
{
    return sharedView;
}

EAGLView::EAGLView(const platform::WindowOptions& options)
    : m_window(options)
    , m_portraitSize(options.size)
{
    sharedView = this;
    CCEGLView::sharedOpenGLView()->setSurface(this);
}

EAGLView::~EAGLView()
{
    CCEGLView::sharedOpenGLView()->setSurface(nullptr);
    sharedView = nullptr;
}

void EAGLView::swapBuffers()
{
    if (m_frameListener)
        m_frameListener();
    m_window.swapBuffers();
}

void EAGLView::setNeedsLayout()
{
    if (std::exchange(m_needsLayout, true))
        return;
    // Later, because whoever asks is usually a script in the middle of a frame.
    postToMainThread([] {
        // The view may be gone when this runs, so the lambda captures nothing and looks it up
        // again. Clearing the flag before drawing lets a request made during that drawing post
        // another frame.
        if (sharedView && std::exchange(sharedView->m_needsLayout, false))
            sharedView->layoutSubviews();
    });
}

void EAGLView::layoutSubviews()
{
    if (!CCEGLView::sharedOpenGLView()->isViewReady())
        return;
    // With a fixed step, time passes only in ticks.
    const bool fixedStep = CCDirectorCaller::sharedDirectorCaller().isFixedStep();
    CCDirector::sharedDirector()->renderFrame(fixedStep ? std::optional(0.f) : std::nullopt);
}

void EAGLView::setOrientation(InterfaceOrientation orientation)
{
    // Stored even when the size stays the same, as between the two landscapes, because turning the
    // keyboard's frames depends on it.
    m_orientation = orientation;
    const auto [shorter, longer] = std::minmax(m_portraitSize.width, m_portraitSize.height);
    // Counts on the two landscape values being the last of the enum. A portrait size of 640 by 960
    // becomes 960 by 640.
    const bool landscape = orientation >= InterfaceOrientation::LandscapeRight;
    const platform::PixelSize size = landscape ? platform::PixelSize{longer, shorter} : m_portraitSize;
    if (size == m_window.size())
        return;
    m_window.resize(size);
    setNeedsLayout();
}

void EAGLView::handleTouches(TouchPhase phase, std::span<const ViewTouch> touches)
{
    CCEGLView& view = *CCEGLView::sharedOpenGLView();
    const auto batch = touches.first(std::min(touches.size(), kMaxBatch));
    switch (phase) {
    case TouchPhase::Began:
        return view.handleTouchesBegin(batch);
    case TouchPhase::Moved:
        return view.handleTouchesMove(batch);
    case TouchPhase::Ended:
        return view.handleTouchesEnd(batch);
    case TouchPhase::Cancelled:
        return view.handleTouchesCancel(batch);
    }
}

void EAGLView::onTouch(TouchPhase phase, const CCPoint& position)
{
    const ViewTouch mouse[] = {{0, position}};
    handleTouches(phase, mouse);
}

void EAGLView::onBackKey()
{
    CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(kTypeBackClicked);
}

void EAGLView::makeFirstResponder(TextResponder& responder)
{
    m_window.startTextInput();
    handOverKeyboard(&responder);
}

void EAGLView::resignFirstResponder()
{
    m_window.stopTextInput();
    handOverKeyboard(nullptr);
}

void EAGLView::handOverKeyboard(TextResponder* responder)
{
    m_markedText.clear();
    // The new responder is in place before the old one is told, so a callback that asks
    // firstResponder() gets the new one. Opening the keyboard again for the same responder
    // notifies nobody.
    TextResponder* const previous = std::exchange(m_firstResponder, responder);
    if (previous && previous != responder)
        previous->didResignFirstResponder();
}

void EAGLView::onText(const std::string& text)
{
    if (m_firstResponder)
        m_firstResponder->insertText(text);
}

void EAGLView::onComposition(const std::string& text)
{
    if (m_firstResponder)
        m_firstResponder->setMarkedText(text);
}

void EAGLView::onEditKey(EditKey key)
{
    if (m_firstResponder)
        m_firstResponder->pressEditKey(key);
}

void EAGLView::setKeyboardOpen(bool open)
{
    if (open)
        makeFirstResponder(*this);
    else
        resignFirstResponder();
}

void EAGLView::insertText(const std::string& text)
{
    m_markedText.clear();
    CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text);
}

void EAGLView::pressEditKey(EditKey key)
{
    // The engine's text fields have no caret to move.
    if (key == EditKey::Backspace)
        deleteBackward();
    else if (key == EditKey::Return)
        insertText("\n");
    else if (key == EditKey::Paste)
        insertText(platform::clipboardText());
}

void EAGLView::deleteBackward()
{
    m_markedText.clear();
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
}

void EAGLView::unmarkText()
{
    // insertText empties m_markedText before it dispatches, so passing the member itself would
    // send an empty string. The exchange moves the text into a temporary first.
    insertText(std::exchange(m_markedText, {}));
}

InterfaceOrientation EAGLView::keyboardOrientation() const
{
    // From version 8 on, the system turns the keyboard's frames itself.
    return CCDevice::systemMajorVersion() >= 8 ? InterfaceOrientation::Portrait : m_orientation;
}

// Takes a rectangle counted from the top left of the upright screen to one counted from the bottom
// left of the view. In portrait, with a view of 640 by 960, a keyboard at (0, 528) of 640 by 432
// lands at y = 960 - 528 - 432 = 0. In landscape, width and height trade places.
CCRect EAGLView::turnUpright(const CCRect& keyboard) const
{
    const auto [x, y] = keyboard.origin;
    const auto [width, height] = keyboard.size;
    const CCSize view = surfaceSize();
    switch (keyboardOrientation()) {
    case InterfaceOrientation::Portrait:
        return {x, view.height - y - height, width, height};
    case InterfaceOrientation::PortraitUpsideDown:
        return {view.width - x - width, y, width, height};
    case InterfaceOrientation::LandscapeRight:
        return {y, x, height, width};
    case InterfaceOrientation::LandscapeLeft:
        return {y, view.width - x - width, height, width};
    }
    return keyboard;
}

void EAGLView::onUIKeyboardNotification(const KeyboardNotification& notification)
{
    const CCEGLView& view = *CCEGLView::sharedOpenGLView();
    CCRect begin = turnUpright(notification.begin);
    CCRect end = turnUpright(notification.end);
    // The keyboard also hides whatever of the design area hangs below the screen.
    const float overhang = std::max(-view.getViewPortRect().origin.y, 0.f);
    begin.origin.y -= overhang;
    begin.size.height += overhang;
    end.size.height += overhang;
    const CCIMEKeyboardNotificationInfo info{toDesignUnits(begin, view), toDesignUnits(end, view),
                                             notification.duration};

    CCIMEDispatcher* dispatcher = CCIMEDispatcher::sharedDispatcher();
    switch (notification.name) {
    case KeyboardNotification::Name::WillShow:
        // Kept as it came, in pixels, so that a repeat is converted with the scale and orientation
        // of that moment.
        m_keyboardShowNotification = notification;
        dispatcher->dispatchKeyboardWillShow(info);
        break;
    case KeyboardNotification::Name::DidShow:
        dispatcher->dispatchKeyboardDidShow(info);
        // Set after the dispatch, and cleared the same way, so whoever is being notified still
        // reads the old state, and the keyboard counts as shown until it has finished hiding.
        m_isKeyboardShown = true;
        break;
    case KeyboardNotification::Name::WillHide:
        dispatcher->dispatchKeyboardWillHide(info);
        break;
    case KeyboardNotification::Name::DidHide:
        dispatcher->dispatchKeyboardDidHide(info);
        m_isKeyboardShown = false;
        break;
    }
}

void EAGLView::doAnimationWhenAnotherEditBeClicked()
{
    // A copy, because the call stores its argument back into the member. Before the first show
    // there is nothing to repeat.
    if (const auto notification = m_keyboardShowNotification)
        onUIKeyboardNotification(*notification);
}

void EAGLView::doAnimationWhenKeyboardMove(float /*duration*/, float distance)
{
    // Indexed by orientation minus one, which counts on the enum numbering these four from 1 in
    // the order of turnUpright's cases.
    constexpr CCPoint kUp[] = {{0, -1}, {0, 1}, {1, 0}, {-1, 0}};
    const float pixels = std::max(distance, 0.f) * CCEGLView::sharedOpenGLView()->getScaleY();
    // Assigned, not added, so repeated calls do not pile up. In portrait, a distance of 100 at a
    // scale of 2 gives (0, -200).
    m_frameOrigin = kUp[static_cast<int>(keyboardOrientation()) - 1] * pixels;
}

CCRect EAGLView::frame() const
{
    return {m_frameOrigin, surfaceSize()};
}

} // namespace curtain
