#pragma once

#include "base/geometry.h"
#include "base/ref.h"
#include "stage/scene_stack.h"

#include <functional>
#include <memory>
#include <optional>

namespace curtain {

class CCAccelerometer;
class CCActionManager;
class CCEGLView;
class CCKeypadDispatcher;
class CCNode;
class CCScheduler;
class CCTouchDispatcher;
class StatsOverlay;

enum ccDirectorProjection {
    kCCDirectorProjection2D = 0,
    kCCDirectorProjection3D = 1,
    kCCDirectorProjectionCustom = 2,
    kCCDirectorProjectionDefault = kCCDirectorProjection3D,
};

/// Whatever calls the director's frameTick. Both calls may come from inside a tick.
class FrameDriver {
public:
    virtual ~FrameDriver() = default;

    /// Ticks are wanted this many seconds apart from now on. A script may have asked for any number.
    virtual void setAnimationInterval(double seconds) = 0;

    /// The director has ended. Stop ticking: asking for the shared director would make a new one.
    virtual void directorEnded() = 0;
};

/// Owns the scenes and the services that run per frame, and makes each frame: timers and actions, a pending change of
/// scene, then the drawing. It also sets the frame rate: 60 a second for 600 frames after a touch, and then 30.
class CCDirector : public CCObject {
public:
    /// Made on first use, and again after it has ended.
    static CCDirector* sharedDirector();

    /// The driver is not held, and serves every director until null is set.
    static void setFrameDriver(FrameDriver* driver);

    /// How to make the statistics overlay, which needs labels. Without one, statistics draw nothing.
    static void setStatsOverlayFactory(std::function<Ref<StatsOverlay>()> factory);

    ~CCDirector() override;

    /// Takes the frame rate, statistics, projection and texture defaults from the configuration.
    void applyConfiguration();

    // Frames

    /// One frame, or the shut-down that `end` has asked for. A given delta time takes the place of the measured one.
    void frameTick(std::optional<float> fixedDelta = {});

    /// The frame alone: it neither empties the autorelease pool nor counts toward the frame rate.
    void renderFrame(std::optional<float> fixedDelta = {});

    double getAnimationInterval() const { return m_animationInterval; }
    void setAnimationInterval(double seconds);

    /// While stopped, ticks do nothing.
    void stopAnimation() { m_animationStopped = true; }
    void startAnimation();

    /// While paused, four frames a second are drawn, and timers and actions stand still.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    /// The view calls this for every new touch.
    void setFrameRateBoost();

    /// Shuts down at the next tick.
    void end() { m_purgeRequested = true; }

    float getDeltaTime() const { return m_deltaTime; }
    bool isNextDeltaTimeZero() const { return m_nextDeltaTimeZero; }
    void setNextDeltaTimeZero(bool zero) { m_nextDeltaTimeZero = zero; }
    unsigned getTotalFrames() const { return m_totalFrames; }

    // Scenes. A change shows in the next frame. Null, and a pop that has nothing to pop, are ignored.

    CCScene* getRunningScene() const { return m_scenes.running(); }
    /// The scene that the next frame will switch to, if any.
    CCScene* getNextScene() const { return m_scenes.next(); }

    void runWithScene(CCScene* scene);
    void pushScene(CCScene* scene);
    void replaceScene(CCScene* scene);

    /// Popping the last scene, or popping to level 0, ends the director.
    void popScene();
    void popToRootScene() { popToSceneStackLevel(1); }
    void popToSceneStackLevel(int level);

    /// Back to before the first scene, at once and without ending. Not for the middle of a frame.
    void removeAllScenes() { m_scenes.clear(); }

    /// True after a scene was replaced or popped, false after a push.
    bool isSendCleanupToScene() const { return m_scenes.sendsCleanup(); }

    /// Drawn above every scene. It is never entered.
    CCNode* getNotificationNode() const;
    void setNotificationNode(CCNode* node);

    /// The parent of what the system shows above all of the game. It too is never entered.
    CCNode& overlay();

    // The view

    CCEGLView* getOpenGLView() const { return m_view; }
    void setOpenGLView(CCEGLView* view);

    /// For the view, when the size that the game is laid out in has changed.
    void setWinSize(const CCSize& size);
    const CCSize& getWinSize() const { return m_winSize; }
    CCSize getWinSizeInPixels() const;
    CCSize getVisibleSize() const;
    CCPoint getVisibleOrigin() const;

    /// Texture pixels per point.
    float getContentScaleFactor() const;
    void setContentScaleFactor(float factor);

    /// A ccDirectorProjection. Setting it also restores the viewport; custom and unknown kinds load no matrices.
    int getProjection() const { return m_projection; }
    void setProjection(int projection);
    void applyViewport();

    /// Between view coordinates, from the top left corner, and those of the scene. Zero without a view.
    CCPoint convertToGL(const CCPoint& viewPoint) const;
    CCPoint convertToUI(const CCPoint& glPoint) const;

    void setGLDefaultValues();
    void setAlphaBlending(bool on);
    void setDepthTest(bool on);

    /// Frees what the caches hold and nothing else uses.
    void purgeCachedData();

    // Statistics

    bool isDisplayStats() const { return m_displayStats; }
    void setDisplayStats(bool display) { m_displayStats = display; }
    /// How long the last frame took. Measured only while statistics are displayed.
    float getSecondsPerFrame() const { return m_secondsPerFrame; }

    // Services. The setters ignore null.

    CCScheduler* getScheduler() const;
    void setScheduler(CCScheduler* scheduler);
    CCActionManager* getActionManager() const;
    void setActionManager(CCActionManager* manager);
    CCTouchDispatcher* getTouchDispatcher() const;
    void setTouchDispatcher(CCTouchDispatcher* dispatcher);
    CCKeypadDispatcher* getKeypadDispatcher() const;
    void setKeypadDispatcher(CCKeypadDispatcher* dispatcher);
    CCAccelerometer* getAccelerometer() const { return m_accelerometer.get(); }
    void setAccelerometer(std::unique_ptr<CCAccelerometer> accelerometer);

private:
    CCDirector();

    void updateDeltaTime(std::optional<float> fixedDelta);
    void drawScenes();
    void drawStats();
    void shutDown();

    Ref<CCScheduler> m_scheduler;
    Ref<CCActionManager> m_actionManager;
    Ref<CCTouchDispatcher> m_touchDispatcher;
    Ref<CCKeypadDispatcher> m_keypadDispatcher;
    std::unique_ptr<CCAccelerometer> m_accelerometer;

    SceneStack m_scenes;
    Ref<CCNode> m_notificationNode;
    Ref<CCNode> m_overlay;

    CCEGLView* m_view = nullptr;
    CCSize m_winSize;
    int m_projection = kCCDirectorProjectionDefault;

    double m_animationInterval = 0;
    double m_savedAnimationInterval = 0;
    int m_boostCountdown = 0;
    bool m_animationStopped = false;
    bool m_paused = false;
    bool m_purgeRequested = false;

    /// In seconds of the monotonic clock.
    double m_lastUpdate = 0;
    float m_deltaTime = 0;
    bool m_nextDeltaTimeZero = false;
    unsigned m_totalFrames = 0;

    bool m_displayStats = false;
    Ref<StatsOverlay> m_statsOverlay;
    unsigned m_statsFrames = 0;
    float m_statsTime = 0;
    float m_secondsPerFrame = 0;
};

} // namespace curtain
