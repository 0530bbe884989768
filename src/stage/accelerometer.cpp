/*
 * Hands readings to the current delegate, from a UDP source that is made with the first delegate
 * and then kept until the accelerometer is destroyed.
 */
#include "stage/accelerometer.h"

#include "stage/accelerometer_simulation.h"

namespace curtain {

CCAccelerometer::CCAccelerometer() = default;
CCAccelerometer::~CCAccelerometer() = default;

int CCAccelerometer::port() const
{
    return m_source ? m_source->port() : 0;
}

void CCAccelerometer::addDelegate(CCAccelerometerDelegate* delegate)
{
    m_delegate = delegate;
    if (delegate && !m_source)
        m_source =
            std::make_unique<AccelerometerSimulation>(std::bind_front(&CCAccelerometer::dispatchAcceleration, this));
}

void CCAccelerometer::removeDelegate(CCAccelerometerDelegate* delegate)
{
    if (m_delegate == delegate)
        addDelegate(nullptr);
}

void CCAccelerometer::dispatchAcceleration(const CCAcceleration& acceleration)
{
    // Keeps a delegate that is a CCObject alive through its own callback, even if that callback
    // drops the last other reference.
    const Ref<CCObject> held = dynamic_cast<CCObject*>(m_delegate.get());
    if (m_delegate)
        m_delegate->onAcceleration(acceleration);
}

} // namespace curtain
