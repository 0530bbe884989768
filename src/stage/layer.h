#pragma once

#include "stage/accelerometer.h"
#include "stage/keypad_dispatcher.h"
#include "stage/node.h"

namespace curtain {

/// A node that covers the window, and can pass the accelerometer and the keys to its script listeners while it runs.
/// Its touch box is the window, whatever its size and children.
class CCLayer : public CCNode, public CCAccelerometerDelegate, public CCKeypadDelegate {
public:
    static CCLayer* create();

    CCLayer();

    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    /// Of several layers, the last to ask gets the readings.
    virtual void setAccelerometerEnabled(bool enabled);
    virtual bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }
    /// Ignored unless the layer is running with the accelerometer on.
    virtual void setAccelerometerInterval(double interval);
    void onAcceleration(const CCAcceleration& acceleration) override;

    virtual void setKeypadEnabled(bool enabled);
    virtual bool isKeypadEnabled() const { return m_keypadEnabled; }
    void onBackKeyClicked() override;
    void onMenuKeyClicked() override;

private:
    void listenToAccelerometer(bool listen);
    void listenToKeypad(bool listen);

    bool m_accelerometerEnabled = false;
    bool m_keypadEnabled = false;
    bool m_keypadRegistered = false;
};

} // namespace curtain
