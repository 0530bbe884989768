#pragma once

#include "authoring/bonekit/armature.h"
#include "authoring/bonekit/db_manager.h"
#include "base/script_engine.h"
#include "stage/node.h"

namespace curtain::boneKit {

/// Puts an armature on the stage: it holds it, shows it, advances it while it runs, and hands its events to scripts.
class CCBoneKit : public CCNode {
public:
    /// Null for null, and for an armature that has no node or is shown already.
    static CCBoneKit* create(Armature* armature);
    /// From what the shared manager has loaded. Null when the armature cannot be built.
    static CCBoneKit* createByName(const ArmatureNames& names);
    /// Loads the files into the shared manager first.
    static CCBoneKit* createByFiles(const DataFiles& files, ArmatureNames names);

    ~CCBoneKit() override;

    CCNode* getDisplayNode() const { return m_armature->getDisplayNode(); }
    Armature& getArmature() const { return *m_armature; }
    Animation& getAnimation() const { return m_armature->getAnimation(); }
    /// The names of the animations, as CCStrings.
    CCArray* getAnimationList() const;

    /// The new display has the anchor point of the texture that it replaces. An unknown name changes nothing.
    void setBoneTexture(const std::string& boneName, const std::string& texture, const std::string& atlas);

    // One handler for each type of event. It gets the event.
    void registerScriptHandler(ScriptHandler handler, const std::string& type);
    void unregisterScriptHandler(const std::string& type);
    void unregisterAllScriptHandler();
    bool hasScriptHandler(const std::string& type) const;
    /// 0 for none.
    int getScriptHandler(const std::string& type) const;

    void onEnter() override;
    void onExit() override;

private:
    bool initWithArmature(Armature* armature);
    void tick(float delta) { m_armature->advanceTime(delta); }

    Ref<Armature> m_armature;
    std::map<std::string, ScriptHandler> m_handlers;
};

} // namespace curtain::boneKit
