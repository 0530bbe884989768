#pragma once

#include "gfx/animation.h"

namespace curtain {

/// Animations by name, added one by one or read from property lists.
class CCAnimationCache : public CCObject {
public:
    static CCAnimationCache* sharedAnimationCache();
    static void purgeSharedAnimationCache();

    /// Replaces what the name held. Null is ignored.
    void addAnimation(CCAnimation* animation, const std::string& name) { m_animations.setObject(animation, name); }
    void removeAnimationByName(const std::string& name) { m_animations.removeObjectForKey(name); }
    /// Null when there is none.
    CCAnimation* animationByName(const std::string& name) const { return m_animations.get<CCAnimation>(name); }

    void addAnimationsWithFile(const std::string& plist);

    /// First loads the sprite sheets that the dictionary names, from the folder of `plist` when that is given.
    /// Frames that the sprite frame cache lacks are left out.
    void addAnimationsWithDictionary(const CCDictionary* dictionary, const std::string& plist = {});

private:
    CCDictionary m_animations;
};

} // namespace curtain
