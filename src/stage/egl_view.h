#pragma once

#include "stage/egl_view_protocol.h"

namespace curtain {

/// What the engine's view needs of the platform's.
class ViewSurface {
public:
    /// In pixels.
    virtual CCSize surfaceSize() const = 0;
    virtual void swapBuffers() = 0;
    virtual void setKeyboardOpen(bool open) = 0;
    /// Has one more frame drawn, later.
    virtual void setNeedsLayout() = 0;

protected:
    ~ViewSurface() = default;
};

/// The one view of the process, on whatever surface the platform has given it.
class CCEGLView final : public CCEGLViewProtocol {
public:
    static CCEGLView* sharedOpenGLView();

    /// Starts afresh, with the size of the surface as frame and design size. The surface is not held: it sets null
    /// before it goes.
    void setSurface(ViewSurface* surface);

    /// Closes the keyboard and lets go of the surface.
    void endView() override;
    bool isViewReady() const override { return m_surface != nullptr; }
    void swapBuffers() override;
    void setIMEKeyboardState(bool open) override;

    /// Sets both scales. Always true.
    bool setContentScaleFactor(float factor);

private:
    CCEGLView() = default;

    ViewSurface* m_surface = nullptr;
};

} // namespace curtain
