// What only native code sees of a document. The rest is tested from scripts, in tests/scripts/documents.

#include "authoring/documents/node_loader.h"
#include "authoring/documents/node_loader_library.h"
#include "authoring/documents/reader.h"
#include "base/boxed.h"
#include "platform/audio_devices.h"
#include "support/script/script_test.h"

#include <gmock/gmock.h>

namespace curtain::test {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

Journal journal;

/// Knows the names that start with its own, and writes down all that happens to it.
class Owner : public CCNode,
              public CCBMemberVariableAssigner,
              public CCBSelectorResolver,
              public CCNodeLoaderListener,
              public CCBAnimationManagerDelegate {
public:
    explicit Owner(std::string name)
        : m_name(std::move(name))
    {
    }

    bool assignMemberVariable(CCObject*, const std::string& name, CCNode* node) override
    {
        if (knows(name))
            note(name, node);
        return knows(name);
    }

    bool assignCustomProperties(CCObject*, const std::string& name, CCDictionary* texts) override
    {
        for (const CCDictElement& text : *texts)
            note(name + "." + text.getStrKey() + "=" + texts->valueForKey(text.getStrKey())->text());
        return true;
    }

    SEL_MenuHandler resolveMenuItemSelector(CCObject*, const std::string& name) override
    {
        return knows(name) ? static_cast<SEL_MenuHandler>(&Owner::onItem) : nullptr;
    }

    SEL_CallFuncN resolveCallFuncSelector(CCObject*, const std::string& name) override
    {
        return knows(name) ? static_cast<SEL_CallFuncN>(&Owner::onKeyframe) : nullptr;
    }

    ControlAction resolveControlSelector(CCObject*, const std::string& name) override
    {
        return knows(name) ? controlAction(&Owner::onControl) : nullptr;
    }

    void nodeLoaded(CCNode* node, CCNodeLoader*) override { note("loaded", node); }
    void animationSequenceCompleted(const std::string& name) override { note("completed " + name); }

private:
    bool knows(const std::string& name) const { return name.starts_with(m_name); }
    void note(const std::string& event, CCObject* about = nullptr)
    {
        const auto* node = static_cast<CCNode*>(about);
        journal.push_back(m_name + ": " + event + (node ? " #" + std::to_string(node->getTag()) : ""));
    }

    void onItem(CCObject* item) { note("item", item); }
    void onKeyframe(CCNode* root) { note("keyframe", root); }
    void onControl(CCObject* control, CCControlEvent event) { note("event " + std::to_string(event), control); }

    std::string m_name;
};

struct PanelLoader : CCNodeLoader {
    CCNode* newNode() const override { return makeAutoreleased<Owner>("panel"); }
};

class NativeOwnerTest : public ScriptTest {
protected:
    NativeOwnerTest()
    {
        run(R"(documents = dofile(stage.source("tests/support/documents/documents.lua"))
               ROOT, OWNER = documents.ROOT, documents.OWNER
               function tag(number) return {"integer", "tag", number} end)");
        library->registerDefaultLoaders();
        library->registerLoader("Panel", makeRef<PanelLoader>());
        library->registerLoader("Panel", makeRef<CCNodeLoader>()); // The first one stays.
    }

    /// The document is a Lua table for the writer.
    CCNode* show(const std::string& document)
    {
        run("documents.write('main', " + document + ")");
        return add(makeRef<CCBReader>(library, helper, helper, helper)->load("main", owner));
    }

    static Journal takeJournal() { return std::exchange(journal, {}); }

    const Ref<CCNodeLoaderLibrary> library = makeRef<CCNodeLoaderLibrary>();
    const Ref<Owner> helper = makeRef<Owner>("helper");
    Ref<Owner> owner = makeRef<Owner>("owner");
};

TEST_F(NativeOwnerTest, NamedNodesGoToTheirTargetOrElseToTheReadersAssigner)
{
    run(R"(documents.write("inner", {"CCNode", tag(9), member = {OWNER, "ownerInner"}}))");
    show(R"({"Panel", tag(1), children = {
        {"CCNode", tag(2), {"string", "motto", "hi"}, {"integer", "level", 3}, member = {ROOT, "panelPart"}},
        {"CCNode", tag(3), member = {OWNER, "helperPart"}},
        {"CCBFile", {"file", "ccbFile", "inner.ccb"}, tag(4), {"string", "side", "left"}, member = {OWNER, "ownerPart"}},
    }})");
    EXPECT_THAT(takeJournal(),
                ElementsAre("panel: panelPart #2", "owner: panelPart_props.motto=hi", "helper: loaded #2",
                            "helper: helperPart #3", "helper: loaded #3", "owner: ownerInner #9", "helper: loaded #9",
                            "owner: ownerPart #4", "owner: ownerPart_props.side=left", "panel: loaded #1"));
}

TEST_F(NativeOwnerTest, SelectorsCallTheirTargetForAsLongAsItLives)
{
    CCNode* root = show(R"({autoPlay = 1,
        timelines = {{"loop", 1, chained = 1,
                      callbacks = {{0.1, "ownerBeat", OWNER}, {0.2, "panelBeat", ROOT}, {0.3, "helperBeat", OWNER}}}},
        root = {"Panel", tag(1), children = {
            {"CCMenuItemImage", tag(2), {"menuHandler", "block", "helperTap", OWNER}},
            {"CCControlButton", tag(3), {"controlHandler", "ccControl", "ownerPress", OWNER, 33},
                                        {"controlHandler", "ccControl", "panelPress", ROOT, 32}},
        }}})");
    const auto useAll = [&] {
        takeJournal();
        static_cast<CCMenuItem*>(root->getChildByTag(2))->activate();
        static_cast<CCControl*>(root->getChildByTag(3))->sendActionsForControlEvents(35);
        advance(1.05f);
        return takeJournal();
    };
    EXPECT_THAT(useAll(),
                ElementsAre("owner: item #2", "owner: event 1 #3", "owner: event 32 #3", "panel: event 32 #3",
                            "owner: keyframe #1", "panel: keyframe #1"));
    owner = nullptr;
    EXPECT_THAT(useAll(), ElementsAre("panel: event 32 #3", "panel: keyframe #1"));
}

TEST_F(NativeOwnerTest, TheDelegateIsHeldAndHearsOfEachCompletion)
{
    CCNode* root = show(R"({timelines = {{"in", 0.1, chained = 2}, {"out", 0.1}}, autoPlay = 1, root = {"CCNode"}})");
    static_cast<CCBAnimationManager*>(root->getUserObject())->setAnimationDelegate(makeRef<Owner>("delegate"));
    takeJournal();
    advance(0.5f);
    EXPECT_THAT(takeJournal(), ElementsAre("delegate: completed in", "delegate: completed out"));
}

TEST_F(NativeOwnerTest, ASoundKeyframeIsHeardAtItsTime)
{
    platform::selectAudioDevices(platform::AudioDevices::loopback);
    const auto isHeard = [] {
        return std::ranges::any_of(platform::renderLoopback(4410), [](float sample) { return sample > 0.01f; });
    };
    run("SimpleAudioEngine:sharedEngine():preloadEffect('sound/key1.wav')");
    show(R"({timelines = {{"ring", 1, sounds = {{0.5, "sound/key1.wav"}}}}, autoPlay = 1, root = {"CCNode"}})");
    advance(0.4f);
    EXPECT_FALSE(isHeard());
    advance(0.2f);
    EXPECT_TRUE(isHeard());
}

} // namespace
} // namespace curtain::test
