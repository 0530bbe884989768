#pragma once

#include "base/ref.h"

#include <string>

namespace curtain {

class CCNode;

/// What becomes of a plain node that has a render component. Scripts pass the numbers; any other is the first.
enum class AttachType : int {
    /// It stays, and the rendered node is its child.
    EmptyNode,
    /// The rendered node takes its place, its properties, its other components and its children.
    RenderNode,
};

/// Builds the trees of scene files, whose nodes carry components; see docs/node-files.md.
class SceneReader : public CCObject {
public:
    static SceneReader* sharedSceneReader();
    /// Also ends the sound engine.
    static void purge();
    static const char* sceneReaderVersion() { return "1.2.0.0"; }

    /// The autoreleased root, or else null after one log line. The name must end in ".json", in any case.
    CCNode* createNodeWithSceneFile(const std::string& file, AttachType attach = AttachType::EmptyNode);

    /// In the tree last built, for as long as that lives: the root, and then its descendants, depth first.
    CCNode* getNodeByTag(int tag) const;

private:
    Weak<CCNode> m_root;
};

} // namespace curtain
