// The files of armatures, timelines and scenes, which are then played and drawn.

#include "authoring/armatures/armature.h"
#include "authoring/armatures/armature_animation.h"
#include "authoring/armatures/armature_data_manager.h"
#include "authoring/bonekit/bone_kit.h"
#include "authoring/scenes/scene_reader.h"
#include "authoring/timelines/action_timeline_cache.h"
#include "authoring/timelines/node_reader.h"
#include "fuzz/readers.h"

namespace curtain::fuzz {

// Plays the movements 0 and 1 of the armature named "walker" and shows each. If the input does not
// lead to that armature, the loop is skipped and the result is false.
bool readArmature(Rig& rig, ByteView input)
{
    rig.openStage();
    // Otherwise an armature kept from an earlier input could be found in place of this one's.
    CCArmatureDataManager::purge();
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(rig.file("armatures/input.json", input));
    const Ref<CCArmature> armature = CCArmature::create("walker");
    for (int movement = 0; armature && movement < 2; ++movement) {
        armature->getAnimation()->playWithIndex(movement);
        rig.show(armature);
    }
    return armature != nullptr;
}

/// As a node file with its timeline, and as a scene file.
bool readNodeFile(Rig& rig, ByteView input)
{
    rig.openStage();
    CCArmatureDataManager::purge();
    ActionTimelineCache::destroyInstance();
    const std::string file = rig.file("armatures/input.json", input);

    NodeReader::getInstance()->setRecordJsonPath(true);
    CCNode* node = NodeReader::getInstance()->createNode(file);
    // The timeline is asked for only when a node was made, because it needs one to run on.
    if (ActionTimeline* action = node ? ActionTimelineCache::getInstance()->createAction(file) : nullptr) {
        node->runAction(action);
        action->gotoFrameAndPlay(0);
    }
    const bool isNodeFile = rig.show(node);
    // The scene reader stands on the left of `||`, so it runs even when the node reader took the
    // file.
    return rig.show(SceneReader::sharedSceneReader()->createNodeWithSceneFile(file)) || isNodeFile;
}

/// The input is tried as each of the kit's two files.
bool readSkeleton(Rig& rig, ByteView input)
{
    rig.openStage();
    const std::string file = rig.file("bonekit/input.xml", input);
    bool isAccepted = false;
    for (const boneKit::DataFiles& files :
         {boneKit::DataFiles{file, "bonekit/texture.xml"}, {"bonekit/skeleton.xml", file}}) {
        // Cleared for each pairing, so that the second does not build on what the first one
        // loaded.
        boneKit::CCDBManager::destroyInstance();
        boneKit::CCBoneKit* figure = boneKit::CCBoneKit::createByFiles(files, {"stroller"});
        // The length picks the animation, so the same input plays the same one each time: 10 bytes
        // wave, 11 walk.
        if (figure)
            figure->getAnimation().gotoAndPlay(input.size() % 2 ? "walk" : "wave");
        isAccepted |= rig.show(figure);
    }
    return isAccepted;
}

} // namespace curtain::fuzz
