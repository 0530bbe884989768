/*
 * Builds a skeleton of bones from named data, moves it every frame and paints its skins, including
 * armatures nested as displays. A bone is held both in a dictionary by name and as a child node,
 * and adding and forgetting change the two together. An update runs the animation first and the
 * bones after it. Atlases are looked up from the outermost armature, so nested ones share its
 * batch node or its own atlases.
 */
#include "authoring/armatures/armature.h"

#include "authoring/armatures/armature_data_manager.h"
#include "authoring/armatures/batch_node.h"
#include "authoring/armatures/skin.h"
#include "base/log.h"
#include "gfx/gl_program.h"
#include "gfx/shader_cache.h"

#include <ranges>

namespace curtain {

namespace {

constexpr int kMaxNesting = 16;
constexpr int kMaxParts = 20'000;

/// Counts the bones and displays off the budget. An armature that contains itself nests too deep.
bool fits(const CCArmatureData& data, int nesting, int& budget)
{
    for (const BoneData& bone : data.bones) {
        // The budget is one count for the whole recursion, so an inner armature is charged each
        // time it appears. Two bones with three displays each take 8 from it.
        budget -= 1 + static_cast<int>(bone.displays.size());
        if (budget < 0)
            return false;
        for (const CCDisplayData* display : bone.displays) {
            const CCArmatureData* inner = display->source == CCDisplayData::Source::Armature
                ? CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData(display->name)
                : nullptr;
            // The outermost armature is level 1, so 16 levels pass and a 17th is refused. Names
            // without loaded data are skipped.
            if (inner && (nesting == kMaxNesting || !fits(*inner, nesting + 1, budget)))
                return false;
        }
    }
    return true;
}

CCArmatureData* findBuildableData(const std::string& name)
{
    CCArmatureData* data = CCArmatureDataManager::sharedArmatureDataManager()->getArmatureData(name);
    if (int budget = kMaxParts; data && fits(*data, 1, budget))
        return data;
    CCEngineLog("CCArmature: '{}' {}", name, data ? "contains itself, or is too large" : "has not been loaded");
    return nullptr;
}

} // namespace

CCArmature* CCArmature::create(const std::string& name, CCBone* parentBone)
{
    return createWith<CCArmature>([&](CCArmature& armature) { return armature.init(name, parentBone); });
}

CCArmature::CCArmature()
    : m_animation(makeRef<CCArmatureAnimation>())
{
    m_animation->init(this);
    m_cascadeColorEnabled = m_cascadeOpacityEnabled = true;
    setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
}

bool CCArmature::init(const std::string& name, CCBone* parentBone)
{
    // An empty name gives an armature without bones. The data is checked before anything changes,
    // so a failed init leaves the earlier bones in place.
    const Ref<CCArmatureData> data = name.empty() ? makeRef<CCArmatureData>() : Ref(findBuildableData(name));
    if (!data)
        return false;

    std::vector<Ref<CCBone>> earlier;
    // Collected first, because forget() takes entries out of the dictionary that is being walked.
    forEachBone([&](const std::string&, CCBone& bone) { earlier.emplace_back(&bone); });
    for (CCBone* bone : earlier)
        forget(*bone);

    m_name = name;
    m_version = data->version;
    m_data = data;
    if (parentBone)
        setParentBone(parentBone);
    Ref(m_animation)->init(this);
    for (const BoneData& boneData : data->bones) {
        const auto bone = makeRef<CCBone>();
        bone->loadData(boneData);
        addBone(bone, boneData.parent);
    }
    // Both steps walk the bones and their displays, so they come after the last bone has been
    // added.
    assignAtlases();
    updateOffsetPoint();
    return true;
}

void CCArmature::setAnimation(CCArmatureAnimation* animation)
{
    if (animation)
        m_animation = animation;
}

void CCArmature::update(float delta)
{
    // Events of the animation may release this armature or replace its animation, so both are held
    // to the end of the update.
    const Ref<CCArmature> self = this;
    const Ref<CCArmatureAnimation> animation = m_animation;
    // Taken before the animation runs, so a change of speed during its update does not affect the
    // bones until the next frame.
    const float scaled = animation->scaledTime(delta);
    animation->update(delta);
    // By index and held, because the events of a child armature may change the list.
    for (std::size_t i = 0; i < children().size(); ++i) {
        if (const Ref<CCBone> bone = dynamic_cast<CCBone*>(children()[i].get()))
            bone->update(scaled);
    }
    // Cleared after the loop, so a move since the last update is still flagged while the bones
    // run.
    m_moved = false;
    CCNode::update(delta);
}

void CCArmature::onEnter()
{
    // An armature that hangs from its parent bone is not scheduled here; any other gets an update
    // of its own.
    if (!m_parentBone || getParent() != m_parentBone.get())
        scheduleUpdate();
    CCNode::onEnter();
}

void CCArmature::onExit()
{
    const Ref<CCArmature> self = this;
    unscheduleUpdate();
    CCNode::onExit();
}

// Bones

bool CCArmature::hasBone(const CCBone* bone) const
{
    // Compares the objects themselves, so a bone of the same name from elsewhere does not count.
    return bone && std::ranges::any_of(*m_bones, [&](const CCDictElement& entry) { return entry.getObject() == bone; });
}

void CCArmature::addBone(CCBone* bone, const std::string& parentName)
{
    if (!bone)
        return;
    // The dictionary is keyed by name, so a second bone of the same name is turned away, before
    // anything about it has changed.
    if (getBone(bone->getName()) || !canAddChild(bone)) {
        CCEngineLog("CCArmature: the bone '{}' cannot be added to '{}'", bone->getName(), m_name);
        return;
    }
    const Ref<CCBone> held = bone;
    // The parent is looked up among the bones already added, so in init() a parent has to come
    // before its children.
    bone->setParentBone(getBone(parentName));
    bone->setArmature(this);
    m_bones->setObject(bone, bone->getName());
    addChild(bone);
    bone->updateColor();
}

void CCArmature::changeBoneParent(CCBone* bone, const std::string& parentName)
{
    if (hasBone(bone))
        bone->setParentBone(getBone(parentName));
}

void CCArmature::removeBone(CCBone* bone, bool recursion)
{
    if (!hasBone(bone))
        return;
    std::vector<Ref<CCBone>> leaving{bone};
    // The list grows while it is walked, generation by generation, until no bone adds children.
    // Without recursion it holds just the one bone.
    for (std::size_t i = 0; recursion && i < leaving.size(); ++i)
        std::ranges::copy(leaving[i]->childBones(), std::back_inserter(leaving));
    if (!recursion) {
        // The children move up to the removed bone's own parent. The loop runs over a copy, as the
        // new parent may change the list of children.
        for (CCBone* child : std::vector(bone->childBones()))
            child->setParentBone(bone->getParentBone());
    }
    bone->removeFromParent(recursion);
    for (CCBone* each : leaving)
        forget(*each);
}

void CCArmature::forget(CCBone& bone)
{
    const auto entry = std::ranges::find(*m_bones, &bone, &CCDictElement::getObject);
    // A bone that has already left is passed over, so forgetting it twice does no more than once.
    if (entry == m_bones->end())
        return;
    m_bones->removeObjectForElement(&*entry);
    bone.setArmature(nullptr);
    removeChild(&bone);
}

void CCArmature::setParentBone(CCBone* bone)
{
    m_parentBone = bone;
}

// Geometry

CCBone* CCArmature::getBoneAtPoint(float x, float y)
{
    // Sorted first, so that the walk from the back meets the bone drawn on top before those under
    // it.
    sortAllChildren();
    for (CCNode* child : children() | std::views::reverse) {
        auto* bone = dynamic_cast<CCBone*>(child);
        if (bone && bone->isVisible() && bone->getDisplayManager()->containPoint({x, y}))
            return bone;
    }
    return nullptr;
}

CCRect CCArmature::displayBounds() const
{
    // Starts without a value rather than as a zero rectangle, which would pull the origin in: a
    // single box from 10 to 20 would come out as 0 to 20.
    std::optional<CCRect> bounds;
    for (CCNode* child : children()) {
        const auto* bone = dynamic_cast<CCBone*>(child);
        const CCNode* display = bone && bone->isVisible() ? bone->getDisplayRenderNode() : nullptr;
        if (!display || !display->isVisible())
            continue;
        const CCRect box = bone->getDisplayManager()->getBoundingBox();
        if (bounds)
            bounds->unionWithRect(box);
        else
            bounds = box;
    }
    return bounds.value_or(CCRectZero);
}

CCRect CCArmature::boundingBox()
{
    return CCRectApplyAffineTransform(displayBounds(), nodeToParentTransform());
}

CCRect CCArmature::getCascadeBoundingBox()
{
    // The content does not start at the origin, as a node's does. The displays below say where it is.
    const CCSize size = std::exchange(m_contentSize, CCSizeZero);
    const CCRect box = CCNode::getCascadeBoundingBox();
    m_contentSize = size;
    return box;
}

void CCArmature::updateOffsetPoint()
{
    const CCRect bounds = displayBounds();
    // The anchor is where the armature's origin lies within the box: an origin of -30 and a width
    // of 120 give 0.25. A length of 0 gives 0 instead of a division by it.
    const auto fraction = [](float origin, float length) { return length > 0 ? -origin / length : 0; };
    setContentSize(bounds.size);
    setAnchorPoint({fraction(bounds.origin.x, bounds.size.width), fraction(bounds.origin.y, bounds.size.height)});
    // Read after the size and the anchor are set, since it depends on both: 0.25 of 120 is 30
    // points.
    m_offsetPoint = m_anchorPointInPoints;
    markTransformDirty();
}

CCAffineTransform CCArmature::nodeToParentTransform()
{
    // The node's transform shifts the content back by the anchor, and this offset undoes that, so
    // the bones' origin stays at the node's position.
    return CCAffineTransformTranslate(CCNode::nodeToParentTransform(), m_offsetPoint.x, m_offsetPoint.y);
}

void CCArmature::markTransformDirty()
{
    CCNode::markTransformDirty();
    m_moved = true;
}

// Drawing

void CCArmature::setBatchNode(CCBatchNode* batchNode)
{
    m_batchNode = batchNode;
    assignAtlases();
}

/// By way of the tree, which has no loops.
CCArmature* CCArmature::outerArmature() const
{
    const auto* bone = dynamic_cast<CCBone*>(getParent());
    return bone ? dynamic_cast<CCArmature*>(bone->getParent()) : nullptr;
}

CCTextureAtlas* CCArmature::getTexureAtlasWithTexture(CCTexture2D* texture)
{
    if (CCArmature* outer = outerArmature())
        return outer->getTexureAtlasWithTexture(texture);
    return m_batchNode ? m_batchNode->getTexureAtlasWithTexture(texture) : m_atlases.forTexture(texture);
}

void CCArmature::assignAtlases()
{
    // Ends up as the atlas of the first skin found directly under the bones, or null if there is
    // none.
    m_textureAtlas = nullptr;
    for (CCNode* bone : children()) {
        if (!dynamic_cast<CCBone*>(bone))
            continue;
        for (CCNode* display : bone->children()) {
            if (auto* armature = dynamic_cast<CCArmature*>(display)) {
                armature->assignAtlases();
            } else if (auto* skin = dynamic_cast<CCSkin*>(display)) {
                skin->setTextureAtlas(getTexureAtlasWithTexture(skin->getTexture()));
                if (!m_textureAtlas)
                    m_textureAtlas = skin->getTextureAtlas();
            }
        }
    }
}

void CCArmature::draw()
{
    // Starts a painter of its own with no transform, whereas paint() goes on with the caller's
    // painter and transform.
    SkinPainter painter(m_atlases, getShaderProgram());
    painter.paintChildren(*this, {.transform = CCAffineTransformIdentity, .blendFunc = m_blendFunc});
}

void CCArmature::paint(SkinPainter& painter, const PaintState& state)
{
    stampDrawOrder();
    // The armature's own blend function comes first; if it is unset, the one handed down applies.
    painter.paintChildren(*this, {state.transform, m_blendFunc ? m_blendFunc : state.blendFunc});
}

} // namespace curtain
