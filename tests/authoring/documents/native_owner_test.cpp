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

// Shared by all Owners and not tied to a test: entries stay until takeJournal() removes them, so a
// check that wants only new events empties it first.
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

    // On false the reader goes on to its own assigner, which is how helperPart gets past the
    // owner. The target argument plays no part; the prefix alone decides.
    bool assignMemberVariable(CCObject*, const std::string& name, CCNode* node) override
    {
        if (knows(name))
            note(name, node);
        return knows(name);
    }

    // Takes any name, without the prefix check of assignMemberVariable(), so the journal shows
    // whom the reader asked first.
    bool assignCustomProperties(CCObject*, const std::string& name, CCDictionary* texts) override
    {
        for (const CCDictElement& text : *texts)
            note(name + "." + text.getStrKey() + "=" + texts->valueForKey(text.getStrKey())->text());
        return true;
    }

    // Null means that the name is not known here. The handler is a bare member pointer, not tied
    // to this object: the helper resolves helperTap, and the call then goes to the owner.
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
    // The cast is unchecked, so about must be a CCNode or null. The tag is read at the time of the
    // event.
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

// Makes the root of a document an Owner too, so that connections aimed at ROOT land in the journal
// under the name panel.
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
        // The same helper serves as all three of the reader's fallback objects.
        return add(makeRef<CCBReader>(library, helper, helper, helper)->load("main", owner));
    }

    static Journal takeJournal() { return std::exchange(journal, {}); }

    const Ref<CCNodeLoaderLibrary> library = makeRef<CCNodeLoaderLibrary>();
    const Ref<Owner> helper = makeRef<Owner>("helper");
    Ref<Owner> owner = makeRef<Owner>("owner");
};

TEST_F(NativeOwnerTest, NamedNodesGoToTheirTargetOrElseToTheReadersAssigner)
{
    // The inner document has an owner connection of its own; its entry under #9 shows that the
    // owner of the outer load is handed on.
    run(R"(documents.write("inner", {"CCNode", tag(9), member = {OWNER, "ownerInner"}}))");
    show(R"({"Panel", tag(1), children = {
        {"CCNode", tag(2), {"string", "motto", "hi"}, {"integer", "level", 3}, member = {ROOT, "panelPart"}},
        {"CCNode", tag(3), member = {OWNER, "helperPart"}},
        {"CCBFile", {"file", "ccbFile", "inner.ccb"}, tag(4), {"string", "side", "left"}, member = {OWNER, "ownerPart"}},
    }})");
    // A node is assigned first, then its custom texts are passed on, then it is reported as
    // loaded; the root comes last, after its children. The integer level leaves no entry, as only
    // texts are handed over. The texts of #2 go to the owner even though its variable belongs to
    // the root. The panel hears of its own loading in place of the helper, and no loaded entry
    // follows for #4.
    EXPECT_THAT(takeJournal(),
                ElementsAre("panel: panelPart #2", "owner: panelPart_props.motto=hi", "helper: loaded #2",
                            "helper: helperPart #3", "helper: loaded #3", "owner: ownerInner #9", "helper: loaded #9",
                            "owner: ownerPart #4", "owner: ownerPart_props.side=left", "panel: loaded #1"));
}

TEST_F(NativeOwnerTest, SelectorsCallTheirTargetForAsLongAsItLives)
{
    // The timeline is chained to itself, so it repeats each second. helperBeat is aimed at the
    // owner, who does not know it, and gets no entry below: unlike helperTap, it is not looked up
    // in the helper.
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
        // 35 is 32 + 2 + 1, and each bit is sent on its own. The mask 33 lets 1 and 32 through to
        // the owner, the mask 32 only 32 to the panel, and nobody listens for 2.
        static_cast<CCControl*>(root->getChildByTag(3))->sendActionsForControlEvents(35);
        // A little more than one round of the loop: the callbacks at 0.1, 0.2 and 0.3 are passed
        // once, and the next round has not yet come to 0.1.
        advance(1.05f);
        return takeJournal();
    };
    EXPECT_THAT(useAll(),
                ElementsAre("owner: item #2", "owner: event 1 #3", "owner: event 32 #3", "panel: event 32 #3",
                            "owner: keyframe #1", "panel: keyframe #1"));
    // This is the last reference, since neither the nodes nor the timeline hold their target.
    // Calls aimed at the owner must fall silent while the panel's go on.
    owner = nullptr;
    EXPECT_THAT(useAll(), ElementsAre("panel: event 32 #3", "panel: keyframe #1"));
}

TEST_F(NativeOwnerTest, TheDelegateIsHeldAndHearsOfEachCompletion)
{
    // Sequences are counted from 1: the first is chained to the second, which has no successor.
    CCNode* root = show(R"({timelines = {{"in", 0.1, chained = 2}, {"out", 0.1}}, autoPlay = 1, root = {"CCNode"}})");
    // The only other reference to the delegate is a temporary that ends with this line, so without
    // a hold of its own the manager would have nobody to tell.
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
    // 0.4 stays short of the key at 0.5; another 0.2 makes 0.6, which is past it.
    advance(0.4f);
    EXPECT_FALSE(isHeard());
    advance(0.2f);
    EXPECT_TRUE(isHeard());
}

/// Sees what the reader tells of the node whose properties it reads, when the "probe" property comes.
struct ProbeLoader : CCNodeLoader {
    // Keeps a reference to the caller's variable, which is still null at this point and is filled
    // in before the first load; the variable has to outlive the loads that use this loader.
    explicit ProbeLoader(const Ref<CCBReader>& reader)
    {
        accept<CCNode, float>(PropertyType::Float, "probe",
                              [&reader](CCNode&, float) { seen.push_back(reader->getAnimatedProperties()); });
    }

    inline static std::vector<std::set<std::string>> seen;
};

TEST_F(NativeOwnerTest, AReaderTellsOfTheAnimatedPropertiesOfTheNodeThatItReads)
{
    Ref<CCBReader> reader;
    library->registerLoader("Probe", makeRef<ProbeLoader>(reader));
    reader = makeRef<CCBReader>(library.get());
    run(R"(documents.write("main", {timelines = {{"spin", 1}}, root = {"Probe", {"float", "probe", 1},
        animations = {{{"degrees", "rotation", {0, 0}, {1, 90}}, {"byte", "opacity", {0, 9}}}},
        children = {{"Probe", {"float", "probe", 2}}}}}))");
    ASSERT_TRUE(reader->load("main"));
    // The root is read before its child. The child has no animations and gets an empty set, not
    // what is left of its parent's.
    EXPECT_THAT(ProbeLoader::seen, ElementsAre(std::set<std::string>{"opacity", "rotation"}, std::set<std::string>{}));
    EXPECT_TRUE(reader->getAnimatedProperties().empty());
}

TEST_F(NativeOwnerTest, AReaderMadeFromAnotherReadsAsThatOneDoes)
{
    const auto parent = makeRef<CCBReader>(library, helper, helper, helper);
    // The root path is put before files that a document embeds, as with tiny.ccbi below, and not
    // before the name given to load(): coin and main lie outside parts/.
    parent->setCCBRootPath("parts/");
    run(R"(documents.write("parts/tiny", {"CCNode", tag(5)})
           documents.write("coin", {"CCSprite", {"frame", "displayFrame", "sprites/treasure.plist", "coin2"}}))");
    ASSERT_TRUE(parent->load("coin"));
    EXPECT_EQ(parent->getLoadedSpriteSheets(), std::set<std::string>{"sprites/treasure.plist"});

    // The child is given no library or helper directly; that it can load at all, and that the
    // helper hears of #5, shows that they came from the parent.
    const auto child = makeRef<CCBReader>(parent.get());
    EXPECT_EQ(child->getCCBRootPath(), "parts/");
    EXPECT_EQ(child->getSelectorResolver(), helper.get());
    EXPECT_EQ(child->getLoadedSpriteSheets(), parent->getLoadedSpriteSheets());
    takeJournal();
    run(R"(documents.write("main", {"CCBFile", {"file", "ccbFile", "tiny.ccbi"}}))");
    ASSERT_TRUE(child->load("main", owner));
    EXPECT_THAT(takeJournal(), ElementsAre("helper: loaded #5"));

    // The cast picks the constructor that takes a reader, as a bare null could also mean the
    // library. With nothing to copy from, load() gives null although main exists.
    const auto orphan = makeRef<CCBReader>(static_cast<const CCBReader*>(nullptr));
    EXPECT_EQ(orphan->load("main"), nullptr);
    EXPECT_EQ(orphan->getSelectorResolver(), nullptr);
}

TEST_F(NativeOwnerTest, AReadersListsTakeWhatTheyAreGiven)
{
    const auto reader = makeRef<CCBReader>(library.get());
    const auto node = makeRef<CCNode>();
    reader->addOwnerOutletName("hero");
    reader->addOwnerOutletNode(node);
    // A null node adds no entry: the list below has one member.
    reader->addOwnerOutletNode(nullptr);
    reader->addOwnerCallbackName("onTap");
    reader->addOwnerCallbackNode(node);
    reader->addOwnerCallbackControlEvents(5);
    reader->addDocumentCallbackName("onDrop");
    reader->addDocumentCallbackNode(node);
    reader->addDocumentCallbackControlEvents(32);

    const auto texts = [&node](const CCArray* list) {
        std::vector<std::string> found;
        for (const auto& member : *list) {
            if (const auto* text = dynamic_cast<const CCString*>(member.get()))
                found.push_back(text->text());
            else if (const auto* number = dynamic_cast<const CCInteger*>(member.get()))
                found.push_back(std::to_string(number->getValue()));
            else
                found.push_back(member == node ? "node" : "other");
        }
        return found;
    };
    EXPECT_THAT(texts(reader->getOwnerOutletNames()), ElementsAre("hero"));
    // Two calls build two arrays, so lists cannot be compared by pointer.
    EXPECT_NE(reader->getOwnerOutletNames(), reader->getOwnerOutletNames());
    EXPECT_THAT(texts(reader->getOwnerOutletNodes()), ElementsAre("node"));
    EXPECT_THAT(texts(reader->getOwnerCallbackNames()), ElementsAre("onTap"));
    EXPECT_THAT(texts(reader->getOwnerCallbackNodes()), ElementsAre("node"));
    EXPECT_THAT(texts(reader->getOwnerCallbackControlEvents()), ElementsAre("5"));
    const ScriptConnections& document = reader->getAnimationManager()->documentConnections();
    EXPECT_THAT(texts(document.callbackNames), ElementsAre("onDrop"));
    EXPECT_THAT(texts(document.callbackNodes), ElementsAre("node"));
    EXPECT_THAT(texts(document.callbackControlEvents), ElementsAre("32"));

    // Outside a load there is nothing to read.
    EXPECT_EQ(std::tuple(reader->readByte(), reader->readFlag(), reader->readEncodedInt(), reader->readCompactFloat(),
                         reader->readUTF8(), reader->readStringRef()),
              std::tuple(0, false, 0, 0.f, "", ""));

    const auto manager = makeRef<CCBAnimationManager>();
    reader->replaceAnimationManager(*manager);
    run(R"(documents.write("main", {"CCNode"}))");
    EXPECT_EQ(reader->load("main")->getUserObject(), manager);
}

TEST(DocumentPaths, LoseTheirFolderOrTheirExtension)
{
    // The last dot starts the extension wherever it stands, so v1.2/main is cut to v1, while ui/
    // has no dot and stays whole.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"ui/main.ccbi", "main.ccbi", "ui/main"},
        {"main", "main", "main"},
        {"v1.2/main", "main", "v1"},
        {"ui/", "", "ui/"},
    };
    for (const auto& [path, name, stem] : cases) {
        EXPECT_EQ(CCBReader::fileNameOfPath(path), name) << path;
        EXPECT_EQ(CCBReader::stripExtension(path), stem) << path;
    }
}

} // namespace
} // namespace curtain::test
