/*
 * Builds live armatures and texture nodes from loaded data. buildArmature chooses the skeleton and
 * armature and checks the skin, then a Builder made for that one call creates bones and slots and
 * recurses into child armatures. A name that is not found, or too many parts, throws
 * std::invalid_argument from whatever depth, and the two public methods turn that into a log line
 * and null.
 */
#include "authoring/bonekit/db_factory.h"

#include "authoring/bonekit/armature.h"
#include "authoring/bonekit/displays.h"
#include "base/log.h"
#include "gfx/texture_cache.h"

#include <stdexcept>

namespace curtain::boneKit {

namespace {

// An armature may name itself as a display, or several times another that does the same.
constexpr int kMaxNesting = 16;
// The nesting limit alone does not bound the work: in a chain where each armature shows the next
// one twice, there are 65,536 armatures at nesting 16. So the total is limited too.
constexpr std::size_t kMaxParts = 20'000;

[[noreturn]] void missing(std::string_view kind, const std::string& name)
{
    throw std::invalid_argument(fmt::format("there is no {} \"{}\".", kind, name));
}

// The reference points into the map and lasts only as long as the entry stays there.
template <class Value>
const Value& lookUp(const std::map<std::string, Value>& values, std::string_view kind, const std::string& name)
{
    const auto found = values.find(name);
    if (found == values.end())
        missing(kind, name);
    return found->second;
}

/// The first file that has a member of that name.
template <class File, class Member>
const File& fileWith(const std::map<std::string, File>& files, std::map<std::string, Member> File::*members,
                     std::string_view kind, const std::string& name)
{
    // The map is sorted by name, so which file wins does not depend on the order of loading.
    const auto found =
        std::ranges::find_if(files, [&](const auto& file) { return (file.second.*members).contains(name); });
    if (found == files.end())
        missing(kind, name);
    return found->second;
}

// Answers null instead of throwing, because a child armature may lack the skin and has a fallback.
const SkinData* findSkin(const ArmatureData& armature, const std::string& name)
{
    const auto found = std::ranges::find(armature.skins, name, &SkinData::name);
    return found == armature.skins.end() ? nullptr : &*found;
}

Ref<CCDBAtlasNode> textureNode(const TextureAtlasData& atlas, const std::string& name)
{
    // Looked up before the image, so a wrong texture name fails without loading anything.
    const CCRect& rect = lookUp(atlas.textures, "texture", name);
    CCTexture2D* image = CCTextureCache::sharedTextureCache()->addImage(atlas.imagePath);
    if (!image)
        missing("image", atlas.imagePath);
    return makeRef<CCDBAtlasNode>(*image, rect);
}

/// Builds one armature, with the armatures inside it. Each wears the skin of that name, or else its first.
class Builder {
public:
    // Keeps references to the skeleton and the atlases, so it must not outlive them. The atlas
    // name is only settled here and is looked up when a texture is met, so an armature without
    // textures needs no atlas.
    Builder(const SkeletonData& skeleton, const std::map<std::string, TextureAtlasData>& atlases,
            const ArmatureNames& names)
        : m_skeleton(skeleton)
        , m_atlases(atlases)
        , m_atlasName(names.atlas.empty() ? skeleton.name : names.atlas)
        , m_skinName(names.skin)
    {
    }

    Ref<Armature> build(const ArmatureData& data, int nesting = 0)
    {
        // Charged before anything is created, so an oversized armature stops early.
        spend(1 + data.bones.size(), nesting);
        const auto armature = makeRef<Armature>(makeRef<CCDBNode>(makeRef<ArmatureNode>()));
        armature->name = data.name;
        armature->getAnimation().setAnimationDataList(data.animations);

        // Borrowed pointers: the armature or the parent bone holds each bone. Since readArmature
        // lets a parent stand only before its children, at() finds it, already placed in the
        // armature.
        std::map<std::string, Bone*> bones;
        for (const BoneData& boneData : data.bones) {
            const auto bone = makeRef<Bone>();
            bone->name = boneData.name;
            bone->origin = boneData.origin;
            bones[bone->name] = bone;
            if (boneData.parent.empty())
                armature->addDBObject(*bone);
            else
                bones.at(boneData.parent)->addChild(*bone);
        }
        if (!data.skins.empty()) {
            // The wanted skin is passed down to child armatures, which need not have it. For the
            // outermost one, buildArmature has already refused an unknown name.
            const SkinData* named = findSkin(data, m_skinName);
            for (const SlotData& slot : (named ? *named : data.skins.front()).slots)
                bones.at(slot.bone)->addChild(*buildSlot(slot, nesting));
        }
        armature->invalidUpdate();
        return armature;
    }

private:
    // The count belongs to the whole build, children included. An armature with three bones and
    // one slot of two displays costs 4 and then 3, so 7.
    void spend(std::size_t parts, int nesting)
    {
        m_parts += parts;
        if (m_parts > kMaxParts || nesting > kMaxNesting)
            throw std::invalid_argument("it has too much inside it.");
    }

    Ref<Slot> buildSlot(const SlotData& data, int nesting)
    {
        spend(1 + data.displays.size(), nesting);
        const auto slot = makeRef<Slot>();
        slot->name = data.name;
        slot->origin = data.origin;
        slot->setColor(data.color);
        slot->setZOrder(data.zOrder);
        slot->setBlendMode(data.blendMode);
        for (const DisplayData& display : data.displays) {
            if (display.armature.empty()) {
                const auto node = textureNode(lookUp(m_atlases, "atlas", m_atlasName), display.texture);
                node->setAnchorPoint(display.anchor);
                slot->appendDisplay(*makeRef<CCDBNode>(node), nullptr);
            } else {
                // The child is complete before the slot receives it, and shares this builder's
                // count of parts, its atlas and its skin.
                const auto child = build(lookUp(m_skeleton.armatures, "armature", display.armature), nesting + 1);
                child->getAnimation().gotoAndPlay(display.animation);
                slot->appendDisplay(*child->getDisplay(), child);
            }
        }
        // Comes last because the index refers to the displays just appended.
        slot->changeDisplay(data.displayIndex);
        return slot;
    }

    const SkeletonData& m_skeleton;
    const std::map<std::string, TextureAtlasData>& m_atlases;
    std::string m_atlasName;
    std::string m_skinName;
    std::size_t m_parts = 0;
};

} // namespace

Ref<Armature> CCDBFactory::buildArmature(const ArmatureNames& names) const
{
    const auto skeletonWith = [&](const std::string& armature) {
        return &fileWith(m_skeletons, &SkeletonData::armatures, "armature", armature);
    };
    try {
        const SkeletonData* skeleton =
            names.skeleton.empty() ? skeletonWith(names.armature) : &lookUp(m_skeletons, "skeleton", names.skeleton);
        const ArmatureData& data = lookUp(skeleton->armatures, "armature", names.armature);
        // Checked here because the builder would quietly wear another skin instead.
        if (!names.skin.empty() && !findSkin(data, names.skin))
            missing("skin", names.skin);

        const Ref<Armature> armature = Builder(*skeleton, m_atlases, names).build(data);
        if (const std::string& source = names.animationSource; !source.empty()) {
            // The armature's own skeleton comes first, then any other that has the source. Either
            // way the source is known to exist, so at() below finds it. Only the outermost
            // armature gets the borrowed animations.
            const SkeletonData* lender = skeleton->armatures.contains(source) ? skeleton : skeletonWith(source);
            armature->getAnimation().setAnimationDataList(lender->armatures.at(source).animations);
        }
        return armature;
    } catch (const std::invalid_argument& fault) {
        CCEngineLog("Cannot build the armature \"{}\": {}", names.armature, fault.what());
        return nullptr;
    }
}

Ref<CCDBAtlasNode> CCDBFactory::buildTextureNode(const std::string& texture, const std::string& atlas) const
{
    try {
        return textureNode(atlas.empty() ? fileWith(m_atlases, &TextureAtlasData::textures, "texture", texture)
                                         : lookUp(m_atlases, "atlas", atlas),
                           texture);
    } catch (const std::invalid_argument& fault) {
        CCEngineLog("Cannot show the texture \"{}\": {}", texture, fault.what());
        return nullptr;
    }
}

} // namespace curtain::boneKit
