/*
 * Forwards drawing and keyboard calls to the current surface, and drops them while there is none.
 */
#include "stage/egl_view.h"

namespace curtain {

CCEGLView* CCEGLView::sharedOpenGLView()
{
    static auto* view = new CCEGLView;
    return view;
}

void CCEGLView::setSurface(ViewSurface* surface)
{
    m_surface = surface;
    reset(surface ? surface->surfaceSize() : CCSizeZero);
}

void CCEGLView::endView()
{
    // Has to come before the surface is let go, because the request to close the keyboard travels
    // through it.
    setIMEKeyboardState(false);
    m_surface = nullptr;
}

void CCEGLView::swapBuffers()
{
    if (m_surface)
        m_surface->swapBuffers();
}

void CCEGLView::setIMEKeyboardState(bool open)
{
    if (m_surface)
        m_surface->setKeyboardOpen(open);
}

bool CCEGLView::setContentScaleFactor(float factor)
{
    m_scaleX = m_scaleY = factor;
    if (m_surface)
        m_surface->setNeedsLayout();
    return true;
}

} // namespace curtain
