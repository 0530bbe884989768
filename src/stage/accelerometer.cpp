#include "stage/accelerometer.h"

namespace curtain {

void CCAccelerometer::addDelegate(CCAccelerometerDelegate* delegate)
{
    m_delegate = delegate;
}

void CCAccelerometer::removeDelegate(CCAccelerometerDelegate* delegate)
{
    if (m_delegate == delegate)
        addDelegate(nullptr);
}

void CCAccelerometer::dispatchAcceleration(const CCAcceleration& acceleration)
{
    const Ref<CCObject> held = dynamic_cast<CCObject*>(m_delegate.get());
    if (m_delegate)
        m_delegate->onAcceleration(acceleration);
}

} // namespace curtain
