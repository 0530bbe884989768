#pragma once

#include "base/ref.h"

#include <memory>

namespace curtain {

class AccelerometerSimulation;

/// One reading, in units of gravity, with its time in seconds.
struct CCAcceleration {
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

class CCAccelerometerDelegate {
public:
    virtual ~CCAccelerometerDelegate() = default;

    virtual void onAcceleration(const CCAcceleration& acceleration) = 0;
};

/// Passes readings to one delegate at a time, which it does not hold. The director owns it.
class CCAccelerometer {
public:
    CCAccelerometer();
    ~CCAccelerometer();

    /// Replaces the delegate. Null stops the readings. The first delegate opens the port that readings come from.
    void addDelegate(CCAccelerometerDelegate* delegate);

    /// Stops the readings, unless another delegate has taken them over.
    void removeDelegate(CCAccelerometerDelegate* delegate);

    /// The wanted seconds between readings.
    void setAccelerometerInterval(float interval) { m_interval = interval; }
    float getAccelerometerInterval() const { return m_interval; }

    /// For the source of the readings, whose axes must already be those of the screen.
    void dispatchAcceleration(const CCAcceleration& acceleration);

    /// That port; 0 while it is not open.
    int port() const;

private:
    std::unique_ptr<AccelerometerSimulation> m_source;
    Weak<CCAccelerometerDelegate> m_delegate;
    float m_interval = 0;
};

} // namespace curtain
