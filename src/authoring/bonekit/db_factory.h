#pragma once

#include "authoring/bonekit/data_files.h"

namespace curtain::boneKit {

class Armature;
class CCDBAtlasNode;

/// Which armature to build, and from what. All but the first may be empty.
struct ArmatureNames {
    std::string armature{};
    /// Another armature, whose animations are played instead.
    std::string animationSource{};
    /// Else any that has the armature.
    std::string skeleton{};
    /// Else the one of the skeleton's name.
    std::string atlas{};
    /// Else the first.
    std::string skin{};
};

/// Keeps skeletons and atlases by name, and builds from them. What cannot be built is null, and logs one line.
class CCDBFactory {
public:
    Ref<Armature> buildArmature(const ArmatureNames& names) const;
    /// From any atlas that has the texture, when none is named.
    Ref<CCDBAtlasNode> buildTextureNode(const std::string& texture, const std::string& atlas) const;

protected:
    std::map<std::string, SkeletonData> m_skeletons;
    std::map<std::string, TextureAtlasData> m_atlases;
};

} // namespace curtain::boneKit
