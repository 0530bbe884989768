/*
 * Builds an overlay and a timed action for each of three transitions. The base class calls
 * makeAnimation from onEnter once the incoming scene runs, plays the action to its end, then puts
 * both scenes to rest; the overlay stays until onExit. A null action, returned when a picture
 * cannot be made, finishes the transition at once.
 */
#include "scene/transitions/overlay_transitions.h"

#include "scene/actions/color_actions.h"
#include "scene/actions/timing_actions.h"
#include "scene/drawing/progress_actions.h"
#include "scene/drawing/progress_timer.h"
#include "scene/drawing/render_texture.h"
#include "scene/sprites/sprite.h"
#include "stage/layer_color.h"

namespace curtain {

namespace {

constexpr int kFadeTag = static_cast<int>(0xFADEFADE);
constexpr int kProgressTag = 0xC001;

/// What the scene looks like now, on black of the given opacity, in the middle of the window. Null without room for it.
CCRenderTexture* takePicture(CCScene& scene, const CCSize& window, float backgroundOpacity)
{
    CCRenderTexture* picture = CCRenderTexture::create(saturate(window.width), saturate(window.height),
                                                       kCCTexture2DPixelFormat_RGBA8888, GL_DEPTH24_STENCIL8_OES);
    if (!picture)
        return nullptr;
    picture->setPosition(CCPoint(window) / 2);
    picture->beginWithClear(0, 0, 0, backgroundOpacity);
    scene.visit();
    picture->endToLua();
    return picture;
}

struct WipeShape {
    CCProgressTimerType type;
    bool reversed;
    CCPoint midpoint;
    CCPoint barChangeRate;
};

/// By Wipe.
constexpr WipeShape kWipeShapes[] = {
    {kCCProgressTimerTypeRadial, false, {0.5f, 0.5f}, {1, 1}}, {kCCProgressTimerTypeRadial, true, {0.5f, 0.5f}, {1, 1}},
    {kCCProgressTimerTypeBar, false, {1, 0}, {1, 0}},          {kCCProgressTimerTypeBar, false, {0, 0}, {0, 1}},
    {kCCProgressTimerTypeBar, false, {0.5f, 0.5f}, {1, 1}},    {kCCProgressTimerTypeBar, false, {0.5f, 0.5f}, {1, 1}},
};

CCProgressTimer* makeProgressTimer(CCRenderTexture& picture, const WipeShape& shape)
{
    // A render texture's rows run bottom up, and the timer draws the sprite's texture without the
    // sprite's own transform, so the flip has to be set here.
    picture.getSprite()->setFlipY(true);
    CCProgressTimer* timer = CCProgressTimer::create(picture.getSprite());
    timer->setType(shape.type);
    timer->setReverseDirection(shape.reversed);
    timer->setMidpoint(shape.midpoint);
    timer->setBarChangeRate(shape.barChangeRate);
    timer->setPosition(picture.getPosition());
    timer->setAnchorPoint({0.5f, 0.5f});
    return timer;
}

} // namespace

CCFiniteTimeAction* CCTransitionFade::makeAnimation()
{
    CCLayerColor* veil = CCLayerColor::create(ccColor4B{m_color.r, m_color.g, m_color.b, 0});
    addOverlay(veil, kFadeTag);
    // The incoming scene is drawn last and would cover the outgoing one from the start. With a
    // duration of 2 the veil is opaque after 1, and only then do the scenes swap behind it.
    m_incoming->setVisible(false);
    const float half = m_duration / 2;
    return on(veil, CCSequence::create({CCFadeIn::create(half), showInHideOutAction(), CCFadeOut::create(half)}));
}

CCFiniteTimeAction* CCTransitionCrossFade::makeAnimation()
{
    CCRenderTexture* incoming = takePicture(*m_incoming, windowSize(), 0);
    CCRenderTexture* outgoing = takePicture(*m_outgoing, windowSize(), 0);
    if (!incoming || !outgoing)
        return nullptr;
    // The lower picture is added at full strength while only the upper one loses opacity: halfway,
    // at about 127 of 255, an opaque pixel shows about half of each.
    incoming->getSprite()->setBlendFunc({GL_ONE, GL_ONE});
    outgoing->getSprite()->setBlendFunc(kCCBlendFuncStraightAlpha);

    CCNode* pictures = CCNode::create();
    pictures->addChild(incoming);
    pictures->addChild(outgoing);
    addOverlay(pictures, kFadeTag);
    return on(outgoing->getSprite(), CCFadeTo::create(m_duration, 0));
}

CCFiniteTimeAction* CCTransitionProgress::makeAnimation()
{
    const bool grows = m_wipe == Wipe::InOut;
    m_incomingOnTop = false;
    // Opaque black keeps the other scene from showing through where this one draws nothing. The
    // picture comes before showInHideOut, since a hidden scene would leave it blank.
    CCRenderTexture* picture = takePicture(grows ? *m_incoming : *m_outgoing, windowSize(), 1);
    if (!picture)
        return nullptr;
    if (!grows)
        showInHideOut();

    const float from = grows ? 0 : 100;
    // The enum's value picks the row, so the table must keep the order of Wipe: Vertical is 3, the
    // fourth row.
    CCProgressTimer* timer = makeProgressTimer(*picture, kWipeShapes[static_cast<int>(m_wipe)]);
    timer->setPercentage(from);
    addOverlay(timer, kProgressTag);
    return on(timer, CCProgressFromTo::create(m_duration, from, 100 - from));
}

} // namespace curtain
