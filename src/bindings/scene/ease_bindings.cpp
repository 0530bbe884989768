#include "bindings/scene/bind_action.h"
#include "scene/actions/ease_actions.h"

namespace curtain {

void bindEases(Module& lua)
{
    bindAction<CCActionEase>(lua, "CCActionEase");

    bindAction<CCEaseRateAction, CCActionEase>(lua, "CCEaseRateAction");
    bindAction<CCEaseIn, CCEaseRateAction>(lua, "CCEaseIn");
    bindAction<CCEaseOut, CCEaseRateAction>(lua, "CCEaseOut");
    bindAction<CCEaseInOut, CCEaseRateAction>(lua, "CCEaseInOut");

    bindAction<CCEaseExponentialIn, CCActionEase>(lua, "CCEaseExponentialIn");
    bindAction<CCEaseExponentialOut, CCActionEase>(lua, "CCEaseExponentialOut");
    bindAction<CCEaseExponentialInOut, CCActionEase>(lua, "CCEaseExponentialInOut");

    bindAction<CCEaseSineIn, CCActionEase>(lua, "CCEaseSineIn");
    bindAction<CCEaseSineOut, CCActionEase>(lua, "CCEaseSineOut");
    bindAction<CCEaseSineInOut, CCActionEase>(lua, "CCEaseSineInOut");

    const auto defaultPeriod = defaults(easing::kDefaultPeriod);
    bindAction<CCEaseElastic, CCActionEase>(lua, "CCEaseElastic", defaultPeriod);
    bindAction<CCEaseElasticIn, CCEaseElastic>(lua, "CCEaseElasticIn", defaultPeriod);
    bindAction<CCEaseElasticOut, CCEaseElastic>(lua, "CCEaseElasticOut", defaultPeriod);
    bindAction<CCEaseElasticInOut, CCEaseElastic>(lua, "CCEaseElasticInOut", defaultPeriod);

    bindAction<CCEaseBounce, CCActionEase>(lua, "CCEaseBounce");
    bindAction<CCEaseBounceIn, CCEaseBounce>(lua, "CCEaseBounceIn");
    bindAction<CCEaseBounceOut, CCEaseBounce>(lua, "CCEaseBounceOut");
    bindAction<CCEaseBounceInOut, CCEaseBounce>(lua, "CCEaseBounceInOut");

    bindAction<CCEaseBackIn, CCActionEase>(lua, "CCEaseBackIn");
    bindAction<CCEaseBackOut, CCActionEase>(lua, "CCEaseBackOut");
    bindAction<CCEaseBackInOut, CCActionEase>(lua, "CCEaseBackInOut");
}

} // namespace curtain
