#pragma once

// What an armature file holds; docs/armature-files.md describes it. Every armature of a name shares these records, and
// nothing changes them once they are read.

#include "authoring/armatures/transform_help.h"
#include "authoring/keyframes/keyframes.h"

#include <map>
#include <string>

namespace curtain {

/// One thing that a bone can show.
struct CCDisplayData : CCObject {
    enum class Source { SpriteFrame, ImageFile, Armature };

    Source source = Source::SpriteFrame;
    std::string name;
    /// In the bone's space.
    Pose pose;
    /// For a skin.
    CCPoint anchor{0.5f, 0.5f};
    /// For an armature: what it plays from the start, if anything.
    std::string movement;
};

struct BoneData {
    std::string name;
    /// Empty, or a bone that comes earlier in the list.
    std::string parent;
    /// At rest, in the parent's space.
    Pose pose;
    int zOrder = 0;
    std::vector<Ref<CCDisplayData>> displays;
    int displayIndex = 0;
};

/// The part of a keyframe that is not tweened.
struct BoneKey {
    /// Adds to the bone's own.
    int zOrder = 0;
    /// Without one, the display of the bone's rest.
    std::optional<int> displayIndex;
    std::string event;
};

/// What one movement does to one bone.
struct CCMovementBoneData : CCObject {
    /// Positions and skews add to the bone's rest pose; scales and colour multiply it.
    keyframes::Track<Pose> poses;
    keyframes::Track<BoneKey> keys;
};

struct MovementData {
    std::string name;
    /// In frames, as is the blend from the pose that the bones were in.
    int duration = 0;
    int durationTo = 0;
    bool loop = true;
    std::map<std::string, Ref<CCMovementBoneData>> bones;
};

struct CCAnimationData : CCObject {
    std::vector<MovementData> movements;
};

struct CCArmatureData : CCObject {
    std::string name;
    float version = 0;
    std::vector<BoneData> bones;
    Ref<CCAnimationData> animation;
};

} // namespace curtain
