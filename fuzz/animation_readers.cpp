// The files of armatures, timelines and scenes, which are then played and drawn.

#include "authoring/armatures/armature.h"
#include "authoring/armatures/armature_animation.h"
#include "authoring/armatures/armature_data_manager.h"
#include "authoring/scenes/scene_reader.h"
#include "authoring/timelines/action_timeline_cache.h"
#include "authoring/timelines/node_reader.h"
#include "fuzz/readers.h"

namespace curtain::fuzz {

bool readArmature(Rig& rig, ByteView input)
{
    rig.openStage();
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
    if (ActionTimeline* action = node ? ActionTimelineCache::getInstance()->createAction(file) : nullptr) {
        node->runAction(action);
        action->gotoFrameAndPlay(0);
    }
    const bool isNodeFile = rig.show(node);
    return rig.show(SceneReader::sharedSceneReader()->createNodeWithSceneFile(file)) || isNodeFile;
}

} // namespace curtain::fuzz
