#pragma once

// What "skeleton.xml" and "texture.xml" hold, and their readers. The formats are described in docs/bonekit-files.md.

#include "authoring/bonekit/animation_data.h"

namespace curtain::boneKit {

struct BoneData {
    std::string name;
    /// An earlier bone, or empty.
    std::string parent;
    DBTransform origin;
};

/// A texture of the atlas, or else an armature.
struct DisplayData {
    std::string texture{};
    CCPoint anchor{};
    std::string armature{};
    /// What that armature starts to play, if anything.
    std::string animation{};
};

struct SlotData {
    std::string name;
    std::string bone;
    DBTransform origin;
    ccColor4B color;
    float zOrder;
    std::string blendMode;
    int displayIndex;
    std::vector<DisplayData> displays{};
};

struct SkinData {
    std::string name;
    std::vector<SlotData> slots{};
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones{};
    std::vector<SkinData> skins{};
    std::vector<Ref<AnimationData>> animations{};
};

struct SkeletonData {
    std::string name;
    std::map<std::string, ArmatureData> armatures{};
};

struct TextureAtlasData {
    std::string name;
    std::string imagePath;
    /// In pixels, from the image's top left corner.
    std::map<std::string, CCRect> textures{};
};

// A file that cannot be read or understood gives nothing, and logs one line.
std::optional<SkeletonData> readSkeletonFile(const std::string& path);
std::optional<TextureAtlasData> readTextureAtlasFile(const std::string& path);

} // namespace curtain::boneKit
