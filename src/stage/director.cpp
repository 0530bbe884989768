/*
 * Runs the frames and owns the services that take part in them. Each `frameTick` shuts down if
 * that was requested, does nothing while the animation is stopped, or else renders: it measures
 * time, updates the scheduler, switches scenes, draws and swaps buffers. The scheduler also drives
 * the action manager. The rest manages the scene stack, the pace asked of the frame driver, and
 * the projection, which depends on the window size and on which the conversions between view and
 * GL points rely.
 */
#include "stage/director.h"

#include "base/autorelease_pool.h"
#include "base/notification_center.h"
#include "files/file_utils.h"
#include "files/user_default.h"
#include "gfx/configuration.h"
#include "gfx/gl_state.h"
#include "gfx/matrix_stack.h"
#include "gfx/purge_hooks.h"
#include "gfx/render_stats.h"
#include "gfx/texture_cache.h"
#include "platform/run_loop.h"
#include "stage/action_manager.h"
#include "stage/egl_view.h"
#include "stage/scene.h"
#include "stage/stats_overlay.h"
#include "stage/touch_dispatcher.h"

namespace curtain {

namespace {

// The pace after a boost has run out, whatever it was before the boost.
constexpr double kIdleInterval = 1.0 / 30;
constexpr double kBoostedInterval = 1.0 / 60;
constexpr double kPausedInterval = 0.25;
// Ten seconds at the boosted 60 frames a second.
constexpr int kBoostedFrames = 600;
constexpr float kStatsPeriod = 0.5f;

/// Owns one reference.
CCDirector* sharedInstance = nullptr;
FrameDriver* frameDriver = nullptr;
std::function<Ref<StatsOverlay>()> statsOverlayFactory;

double now()
{
    return platform::monotonicTime().count();
}

// Leaves the model-view stack selected, so that later matrix calls act on it.
void loadMatrices(const Mat4& projection, const Mat4& modelView)
{
    matrixStackSelectMode(MatrixMode::Projection);
    matrixStackLoad(projection);
    matrixStackSelectMode(MatrixMode::ModelView);
    matrixStackLoad(modelView);
}

void loadPerspective(const CCSize& size)
{
    // From this far, the window just fills a field of view of 60 degrees.
    const float distance = size.height / 1.1566f;
    // The eye stands over the middle of the window. A window 640 high is seen from about 553, and
    // the far plane lies as far behind the window as the eye is before it.
    const Vec3 centre{size.width / 2, size.height / 2, 0};
    loadMatrices(mat4Perspective(60, size.width / size.height, 0.1f, 2 * distance).value_or(Mat4{}),
                 mat4LookAt({centre.x, centre.y, distance}, centre, {0, 1, 0}));
}

} // namespace

CCDirector* CCDirector::sharedDirector()
{
    // Since `shutDown` clears the pointer, a call after it makes a new director.
    if (!sharedInstance)
        sharedInstance = new CCDirector;
    return sharedInstance;
}

void CCDirector::setFrameDriver(FrameDriver* driver)
{
    frameDriver = driver;
}

void CCDirector::setStatsOverlayFactory(std::function<Ref<StatsOverlay>()> factory)
{
    statsOverlayFactory = std::move(factory);
}

CCDirector::CCDirector()
    : m_scheduler(makeRef<CCScheduler>())
    , m_actionManager(makeRef<CCActionManager>())
    , m_touchDispatcher(makeRef<CCTouchDispatcher>())
    , m_keypadDispatcher(makeRef<CCKeypadDispatcher>())
    , m_accelerometer(std::make_unique<CCAccelerometer>())
    , m_lastUpdate(now())
{
    renderStats = {};
    applyConfiguration();
    // Looks the director up at each load instead of keeping `this`, which would dangle after a
    // shutdown.
    CCConfiguration::setLoadListener([] { sharedDirector()->applyConfiguration(); });
    // From here on actions advance whenever the scheduler is updated, and so stand still while the
    // director is paused.
    m_scheduler->scheduleUpdateForTarget(m_actionManager, kCCPrioritySystem, false);
    CCTextureCache::setScheduler(m_scheduler);
    CCAutoreleasePoolManager::sharedManager()->push();
}

CCDirector::~CCDirector() = default;

void CCDirector::applyConfiguration()
{
    const CCConfiguration& configuration = *CCConfiguration::sharedConfiguration();
    // Both are set, so that `resume` after a load during a pause returns to the configured pace.
    // The driver hears of it only at the next `startAnimation`.
    m_animationInterval = m_savedAnimationInterval = 1 / configuration.getNumber("curtain.fps", 60);
    m_displayStats = configuration.getBool("curtain.display_fps");

    // Only noted here: `setProjection` puts it into effect. An unknown name leaves the projection
    // as it was.
    const std::string_view projection = configuration.getCString("curtain.gl.projection", "3d");
    if (projection == "3d")
        m_projection = kCCDirectorProjection3D;
    else if (projection == "2d")
        m_projection = kCCDirectorProjection2D;
    else if (projection == "custom")
        m_projection = kCCDirectorProjectionCustom;

    const std::string_view format = configuration.getCString("curtain.texture.pixel_format_for_png", "rgba8888");
    if (format == "rgba8888")
        CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
    else if (format == "rgba4444")
        CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
    else if (format == "rgba5551")
        CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGB5A1);
    CCTexture2D::PVRImagesHavePremultipliedAlpha(
        configuration.getBool("curtain.texture.pvrv2_has_alpha_premultiplied"));
}

void CCDirector::frameTick(std::optional<float> fixedDelta)
{
    // Shutting down waits for the start of a tick, when no scene or scheduler callback of a frame
    // is running. It may destroy this director, so no member may be touched after it.
    if (std::exchange(m_purgeRequested, false)) {
        shutDown();
        return;
    }
    if (m_animationStopped)
        return;
    renderFrame(fixedDelta);
    // What was autoreleased during the frame lasts until it has been drawn.
    CCAutoreleasePoolManager::sharedManager()->pop();
    if (m_boostCountdown > 0 && --m_boostCountdown == 0)
        setAnimationInterval(kIdleInterval);
}

void CCDirector::renderFrame(std::optional<float> fixedDelta)
{
    // Time is taken even while paused, so that the pause does not pile up into one large step.
    updateDeltaTime(fixedDelta);
    if (!m_paused)
        m_scheduler->update(m_deltaTime);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // After the scheduler's callbacks and before drawing, so that the scene does not change under
    // either.
    m_scenes.switchToNextScene();
    // Nominal rather than measured time: 120 frames at 1/60 make 2 seconds.
    renderStats.shaderTime = static_cast<float>(m_totalFrames * m_animationInterval);
    drawScenes();

    ++m_totalFrames;
    if (m_view)
        m_view->swapBuffers();
    if (m_displayStats)
        m_secondsPerFrame = static_cast<float>(now() - m_lastUpdate);
}

void CCDirector::updateDeltaTime(std::optional<float> fixedDelta)
{
    const double before = std::exchange(m_lastUpdate, now());
    const float measured = static_cast<float>(m_lastUpdate - before);
    // A requested zero holds for one frame and wins over a fixed delta. Negative values become 0,
    // so time never runs backwards.
    m_deltaTime = std::exchange(m_nextDeltaTimeZero, false) ? 0 : std::max(0.f, fixedDelta.value_or(measured));
}

CCNode& CCDirector::overlay()
{
    if (!m_overlay)
        m_overlay = makeRef<CCNode>();
    return *m_overlay;
}

void CCDirector::drawScenes()
{
    const PushedMatrix pushed;
    // The reference keeps the scene alive should its own visit replace it.
    if (const Ref<CCScene> scene = getRunningScene())
        scene->visit();
    // Drawn over the scene, the overlay last. The list holds copies of the references, so a visit
    // may replace either member.
    for (const Ref<CCNode>& node : {m_notificationNode, m_overlay}) {
        if (node)
            node->visit();
    }
    if (m_displayStats)
        drawStats();
}

void CCDirector::drawStats()
{
    ++m_statsFrames;
    m_statsTime += m_deltaTime;
    if (!m_statsOverlay && m_view && statsOverlayFactory)
        m_statsOverlay = statsOverlayFactory();

    if (m_statsOverlay) {
        // 31 frames in 0.52 seconds show as about 59.6. Waiting for the period also keeps the
        // divisor above zero.
        if (m_statsTime > kStatsPeriod) {
            m_statsOverlay->show({m_statsFrames / m_statsTime, m_secondsPerFrame, renderStats.drawCalls});
            m_statsFrames = 0;
            m_statsTime = 0;
        }
        m_statsOverlay->setPosition(getVisibleOrigin());
        m_statsOverlay->visit();
    }
    // Reset after the overlay's visit, so that the draws of that visit do not count in the next
    // figure.
    renderStats.drawCalls = 0;
}

void CCDirector::shutDown()
{
    m_scheduler->unscheduleAll();
    m_touchDispatcher->removeAllDelegates();
    m_scenes.clear();
    stopAnimation();

    // Nodes hold these two services and are held by them, so whatever is left in them would never go.
    m_actionManager->removeAllActions();
    // Done a second time, because clearing the scenes and actions can run code that schedules
    // something again.
    m_scheduler->unscheduleAll();
    m_notificationNode = nullptr;
    m_overlay = nullptr;
    m_statsOverlay = nullptr;
    CCAutoreleasePoolManager::purgeManager();

    runPurgeHooks(Purge::ShutDown);
    CCFileUtils::purgeFileUtils();
    CCConfiguration::purgeSharedConfiguration();
    CCUserDefault::purgeSharedUserDefault();
    CCNotificationCenter::purgeNotificationCenter();
    glStateInvalidateCache();

    // The member is cleared before the call, so that nothing reached from `endView` finds the old
    // view here.
    if (m_view)
        std::exchange(m_view, nullptr)->endView();
    if (frameDriver)
        frameDriver->directorEnded();
    // Must stay last: this may be the final reference. The pointer is cleared before the release,
    // so it never leads to a director being destroyed.
    if (sharedInstance == this)
        std::exchange(sharedInstance, nullptr)->release();
}

void CCDirector::setAnimationInterval(double seconds)
{
    m_animationInterval = seconds;
    // While stopped, the interval is only stored, and `startAnimation` hands it to the driver
    // later.
    if (!m_animationStopped)
        startAnimation();
}

void CCDirector::startAnimation()
{
    // Restarts the clock, so that the time spent stopped does not count as part of the next frame.
    m_lastUpdate = now();
    m_animationStopped = false;
    if (frameDriver)
        frameDriver->setAnimationInterval(m_animationInterval);
}

void CCDirector::pause()
{
    // A second pause would otherwise save the slow interval as the one to return to.
    if (std::exchange(m_paused, true))
        return;
    m_savedAnimationInterval = m_animationInterval;
    // Frames are still drawn while paused, but only four a second.
    setAnimationInterval(kPausedInterval);
}

void CCDirector::resume()
{
    if (!std::exchange(m_paused, false))
        return;
    setAnimationInterval(m_savedAnimationInterval);
    // Needed here too, because a stopped animation does not pass through `startAnimation`.
    m_lastUpdate = now();
    m_deltaTime = 0;
}

void CCDirector::setFrameRateBoost()
{
    // Another call during a boost only starts the count again. The interval is set just at the
    // beginning.
    if (std::exchange(m_boostCountdown, kBoostedFrames) == 0)
        setAnimationInterval(kBoostedInterval);
}

void CCDirector::runWithScene(CCScene* scene)
{
    if (!scene)
        return;
    pushScene(scene);
    startAnimation();
}

void CCDirector::pushScene(CCScene* scene)
{
    if (scene)
        m_scenes.push(*scene);
}

void CCDirector::replaceScene(CCScene* scene)
{
    // With no scene to replace, this one starts the animation as the first scene.
    if (m_scenes.size() == 0)
        runWithScene(scene);
    else if (scene)
        m_scenes.replace(*scene);
}

void CCDirector::popScene()
{
    if (m_scenes.size() == 0)
        return;
    m_scenes.pop();
    // Popping the last scene ends the director, as does level 0 in `popToSceneStackLevel`;
    // negative levels are ignored there.
    if (m_scenes.size() == 0)
        end();
}

void CCDirector::popToSceneStackLevel(int level)
{
    if (level == 0)
        end();
    else if (level > 0)
        m_scenes.popToLevel(level);
}

CCNode* CCDirector::getNotificationNode() const
{
    return m_notificationNode;
}

void CCDirector::setNotificationNode(CCNode* node)
{
    m_notificationNode = node;
}

void CCDirector::setOpenGLView(CCEGLView* view)
{
    if (!view || view == m_view)
        return;
    CCConfiguration::sharedConfiguration()->gatherGPUInfo();
    // Set before `setWinSize`, which sets the viewport through this member.
    m_view = view;
    setWinSize(view->getDesignResolutionSize());
    view->setTouchDelegate(m_touchDispatcher.get());
    m_touchDispatcher->setDispatchEvents(true);
}

void CCDirector::setWinSize(const CCSize& size)
{
    m_winSize = size;
    // The projection is built from the window size and has to be loaded again.
    setGLDefaultValues();
}

CCSize CCDirector::getWinSizeInPixels() const
{
    return m_winSize * getContentScaleFactor();
}

CCSize CCDirector::getVisibleSize() const
{
    return m_view ? m_view->getVisibleSize() : CCSizeZero;
}

CCPoint CCDirector::getVisibleOrigin() const
{
    return m_view ? m_view->getVisibleOrigin() : CCPointZero;
}

float CCDirector::getContentScaleFactor() const
{
    return contentScaleFactor();
}

void CCDirector::setContentScaleFactor(float factor)
{
    // The overlay's labels were laid out for the old factor.
    if (std::exchange(renderStats.contentScale, factor) != factor)
        m_statsOverlay = nullptr;
}

void CCDirector::setProjection(int projection)
{
    // Any projection other than 2D and 3D gets only the viewport; the matrices are left to whoever
    // chose it.
    applyViewport();
    if (projection == kCCDirectorProjection2D)
        loadMatrices(mat4Orthographic(0, m_winSize.width, 0, m_winSize.height, -1024, 1024), {});
    else if (projection == kCCDirectorProjection3D)
        loadPerspective(m_winSize);
    m_projection = projection;
}

void CCDirector::applyViewport()
{
    if (m_view)
        m_view->setViewPortInPoints(0, 0, m_winSize.width, m_winSize.height);
}

CCPoint CCDirector::convertToGL(const CCPoint& viewPoint) const
{
    const Mat4 toClip = matrixStackModelViewProjection();
    const std::optional<Mat4> fromClip = mat4Inverse(toClip);
    if (!m_view || !fromClip)
        return CCPointZero;
    const CCSize& size = m_view->getDesignResolutionSize();
    // View points run down from the top, clip space up from the middle: in a design of 960 by 640,
    // (240, 160) becomes (-0.5, 0.5). The last value is the clip depth of the current origin,
    // which the inverse needs to land on that plane.
    const Vec3 clip{2 * viewPoint.x / size.width - 1, 1 - 2 * viewPoint.y / size.height, toClip.m[14] / toClip.m[15]};
    const Vec3 point = vec3TransformCoord(clip, *fromClip);
    return {point.x, point.y};
}

CCPoint CCDirector::convertToUI(const CCPoint& glPoint) const
{
    if (!m_view)
        return CCPointZero;
    const CCSize& size = m_view->getDesignResolutionSize();
    const Vec3 clip = vec3TransformCoord({glPoint.x, glPoint.y, 0}, matrixStackModelViewProjection());
    // The way back: clip (-0.5, 0.5) gives (240, 160) again in a design of 960 by 640.
    return {static_cast<float>(size.width * (clip.x * 0.5 + 0.5)),
            static_cast<float>(size.height * (0.5 - clip.y * 0.5))};
}

void CCDirector::setGLDefaultValues()
{
    setAlphaBlending(true);
    setDepthTest(false);
    setProjection(m_projection);
    glClearColor(0, 0, 0, 1);
}

void CCDirector::setAlphaBlending(bool on)
{
    glStateBlendFunc(on ? kCCBlendFuncPremultiplied : kCCBlendFuncDisable);
}

void CCDirector::setDepthTest(bool on)
{
    if (!on) {
        glDisable(GL_DEPTH_TEST);
        return;
    }
    glClearDepthf(1);
    glEnable(GL_DEPTH_TEST);
    // Of two things at equal depth, the one drawn later shows.
    glDepthFunc(GL_LEQUAL);
}

void CCDirector::purgeCachedData()
{
    runPurgeHooks(Purge::CachedData);
    CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

CCScheduler* CCDirector::getScheduler() const
{
    return m_scheduler;
}

void CCDirector::setScheduler(CCScheduler* scheduler)
{
    // Null is refused, because each frame uses the scheduler unchecked.
    if (!scheduler)
        return;
    CCTextureCache::setScheduler(scheduler);
    m_scheduler = scheduler;
}

CCActionManager* CCDirector::getActionManager() const
{
    return m_actionManager;
}

void CCDirector::setActionManager(CCActionManager* manager)
{
    if (manager)
        m_actionManager = manager;
}

CCTouchDispatcher* CCDirector::getTouchDispatcher() const
{
    return m_touchDispatcher;
}

void CCDirector::setTouchDispatcher(CCTouchDispatcher* dispatcher)
{
    if (!dispatcher)
        return;
    m_touchDispatcher = dispatcher;
    // The view keeps its own pointer to the delegate and would go on sending touches to the old
    // one.
    if (m_view)
        m_view->setTouchDelegate(dispatcher);
}

CCKeypadDispatcher* CCDirector::getKeypadDispatcher() const
{
    return m_keypadDispatcher;
}

void CCDirector::setKeypadDispatcher(CCKeypadDispatcher* dispatcher)
{
    if (dispatcher)
        m_keypadDispatcher = dispatcher;
}

void CCDirector::setAccelerometer(std::unique_ptr<CCAccelerometer> accelerometer)
{
    if (accelerometer)
        m_accelerometer = std::move(accelerometer);
}

} // namespace curtain
