/*
 * Writes sprite sheets and animation lists as property lists into a test bundle, and checks what
 * the frame and animation caches make of them. Value, dict and array build the XML from nested
 * pieces, sheet adds the metadata, and the fixtures' load functions write a file and hand it to a
 * cache. The caches are shared objects, so what an earlier load left in them decides what a later
 * one does, and the order of loads within a test matters.
 */
#include "base/autorelease_pool.h"
#include "base/boxed.h"
#include "gfx/animation_cache.h"
#include "gfx/purge_hooks.h"
#include "gfx/render_stats.h"
#include "gfx/sprite_frame_cache.h"
#include "gfx/texture_cache.h"
#include "support/files/test_bundle.h"
#include "support/gfx/gl_context.h"
#include "support/log_capture.h"
#include "support/sample_images.h"

namespace curtain::test {
namespace {

/// A piece of a property list. A plain text becomes a string.
struct Value {
    // Not explicit, so that plain texts can stand directly in the lists given to dict and array.
    // The text goes in unescaped: a "<" or "&" in it would be read as markup.
    Value(const char* text, const char* tag = "string")
        : xml(std::string("<") + tag + '>' + text + "</" + tag + '>')
    {
    }

    std::string xml;
};

// The entries keep their order, and numbers are written as strings: dict({{"x", "2"}}) becomes
// <dict><key>x</key><string>2</string></dict>.
Value dict(std::initializer_list<std::pair<std::string, Value>> entries)
{
    std::string xml;
    for (const auto& [key, value] : entries)
        xml += "<key>" + key + "</key>" + value.xml;
    // The constructor copies the text into its own string, so the pointer into the local one is
    // not needed after the return.
    return {xml.c_str(), "dict"};
}

Value array(std::initializer_list<Value> members)
{
    std::string xml;
    for (const Value& member : members)
        xml += member.xml;
    return {xml.c_str(), "array"};
}

Value sheet(const char* format, const Value& frames)
{
    // The texture is named without a folder, while the tests keep it in art/. It is found only if
    // the name is resolved from the sheet's own folder.
    return dict({{"frames", frames}, {"metadata", dict({{"format", format}, {"textureFileName", "hero.png"}})}});
}

class Frames : public testing::Test {
protected:
    Frames() { bundle.write("art/hero.png", sampleImage("quarters.png")); }
    // Runs before the members are destroyed, so objects waiting in the pool are released while the
    // GL context still exists.
    ~Frames() override { CCAutoreleasePoolManager::sharedManager()->pop(); }

    static CCSpriteFrameCache& frames() { return *CCSpriteFrameCache::sharedSpriteFrameCache(); }
    static CCSpriteFrame* frame(const char* name) { return frames().spriteFrameByName(name); }
    static CCTexture2D* hero() { return CCTextureCache::sharedTextureCache()->addImage("art/hero.png"); }

    void write(const std::string& name, const Value& root)
    {
        bundle.write(name, R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0">)" + root.xml + "</plist>");
    }

    void load(const std::string& name, const Value& root)
    {
        write(name, root);
        frames().addSpriteFramesWithFile(name);
    }

    // Declared first, so it is made before the other members and destroyed after them.
    GlContext context;
    TestBundle bundle;
    LogCapture log;
};

TEST_F(Frames, EveryFormatOfSheetIsReadInPixels)
{
    // Serves formats 1 and 2 alike. Its rotation counts only in format 2, as the flags beside the
    // sheets expect.
    const Value entry =
        dict({{"frame", "{{2,4},{6,8}}"}, {"offset", "{1,-3}"}, {"sourceSize", "{10,12}"}, {"rotated", "1"}});
    // The first sheet has no metadata and so is of the oldest layout, where a negative original
    // width stands for its absolute value. In format 3 the size comes from spriteSize, and the 99
    // x 99 of textureRect is ignored. An entry that is a text instead of a dictionary is passed
    // over.
    const std::pair<Value, bool> sheets[] = {
        {dict({{"frames",
                dict({{"a",
                       dict({{"x", "2"},
                             {"y", "4"},
                             {"width", "6"},
                             {"height", "8"},
                             {"offsetX", "1"},
                             {"offsetY", "-3"},
                             {"originalWidth", "-10"},
                             {"originalHeight", "12"}})}})}}),
         false},
        {sheet("1", dict({{"a", entry}})), false},
        {sheet("2", dict({{"no frame", "text"}, {"a", entry}})), true},
        {sheet("3",
               dict({{"a",
                      dict({{"textureRect", "{{2,4},{99,99}}"},
                            {"spriteSize", "{6,8}"},
                            {"spriteOffset", "{1,-3}"},
                            {"spriteSourceSize", "{10,12}"},
                            {"textureRotated", "1"}})}})),
         true},
    };
    // Two pixels make a point, so the pixel rectangle (2, 4, 6, 8) reads as (1, 2, 3, 4) in points
    // and the offset (1, -3) as (0.5, -1.5).
    renderStats.contentScale = 2;
    for (const auto& [root, rotated] : sheets) {
        SCOPED_TRACE(root.xml);
        // The sheets share one file name and one frame name. Without this the frame of the sheet
        // before would stay and the new file would not be read.
        frames().removeSpriteFrames();
        load("art/hero.plist", root);
        const CCSpriteFrame* read = frame("a");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->getTexture(), hero());
        EXPECT_EQ(read->getRectInPixels(), CCRect(2, 4, 6, 8));
        EXPECT_EQ(read->getRect(), CCRect(1, 2, 3, 4));
        EXPECT_EQ(read->getOffset(), ccp(0.5f, -1.5f));
        EXPECT_EQ(read->getOriginalSize(), CCSize(5, 6));
        EXPECT_EQ(read->isRotated(), rotated);
    }
}

TEST_F(Frames, AFrameMadeInPointsLoadsItsFileWithoutHoldingIt)
{
    renderStats.contentScale = 2;
    const Ref<CCSpriteFrame> copy = copyOf(CCSpriteFrame::create("art/hero.png", {1, 2, 3, 4}));
    copy->setOffset({5, 6});
    EXPECT_EQ(copy->getRectInPixels(), CCRect(2, 4, 6, 8));
    // No original size was given, so it is that of the rectangle, in points.
    EXPECT_EQ(copy->getOriginalSize(), CCSize(3, 4));
    EXPECT_EQ(copy->getOffsetInPixels(), ccp(10, 12));
    EXPECT_EQ(copy->getTexture(), hero());
    // The one reference is the cache's, although the frame has just answered with the texture.
    EXPECT_TRUE(hero()->isSingleReference());
}

TEST_F(Frames, ASheetThatFailsChangesNothingAndIsTriedAgain)
{
    const Value one = dict({{"a", dict({})}});
    frames().addSpriteFramesWithFile("art/missing.plist", hero());
    frames().addSpriteFramesWithFile("art/missing.plist");
    bundle.write("art/garbled.plist", "<?xml version=\"1.0\"?><plist><dict><key>frames</key>");
    frames().addSpriteFramesWithFile("art/garbled.plist", hero());
    load("art/hero.plist", array({}));
    load("art/hero.plist", dict({}));
    // Format 4 is unknown. With the garbled file, the array and the empty dictionary it makes the
    // four sheets refused below.
    load("art/hero.plist", sheet("4", one));
    // Names no texture, so the picture's name is derived from the sheet's. The dot belongs to the
    // folder: cutting the name there would look for v1.png instead of v1.0/other.png.
    load("v1.0/other", dict({{"frames", one}}));
    frames().addSpriteFramesWithFile("v1.0/other", "missing.png");
    // Logs no further failure to read: the count of two below comes from the two attempts to add
    // the file.
    frames().removeSpriteFramesFromFile("art/missing.plist");
    EXPECT_FALSE(frame("a"));
    EXPECT_EQ(log.count("The sprite sheet art/missing.plist cannot be read"), 2);
    EXPECT_EQ(log.count("art/garbled.plist is no sprite sheet of a known format"), 1);
    EXPECT_EQ(log.count("is no sprite sheet"), 4);
    EXPECT_EQ(log.count("has no texture"), 2);

    bundle.write("v1.0/other.png", sampleImage("quarters.png"));
    // The same sheet loads once its picture exists, so the failed attempts did not mark it as
    // loaded.
    frames().addSpriteFramesWithFile("v1.0/other");
    EXPECT_TRUE(frame("a"));
}

TEST_F(Frames, TheFirstSheetWinsAndIsReadAgainOnlyAfterARemoval)
{
    load("art/a.plist", sheet("1", dict({{"a", dict({{"offset", "{1,1}"}})}})));
    load("art/b.plist", sheet("1", dict({{"a", dict({})}, {"b", dict({})}})));
    // b.plist has been loaded already, so its new contents wait until a removal, and c is not
    // known yet.
    load("art/b.plist", sheet("1", dict({{"b", dict({})}, {"c", dict({})}})));
    const Ref<CCSpriteFrame> used = frame("a");
    EXPECT_EQ(used->getOffset(), ccp(1, 1));
    EXPECT_FALSE(frame("c"));

    // The flag says whether the frame held in used stays cached. Removing unused frames spares it
    // because of that reference; removing by texture does not. By the last row it is gone already,
    // as the new b.plist names no a.
    const std::pair<std::function<void()>, bool> removals[] = {
        {[] { frames().removeUnusedSpriteFrames(); }, true},
        {[] { frames().removeSpriteFrameByName("b"); }, true},
        {[] { frames().removeSpriteFramesFromFile("art/b.plist"); }, true},
        {[] { frames().removeSpriteFramesFromTexture(hero()); }, false},
        {[] { runPurgeHooks(Purge::CachedData); }, false},
    };
    for (const auto& [remove, keepsUsed] : removals) {
        remove();
        EXPECT_FALSE(frame("b"));
        EXPECT_EQ(frame("a") == used, keepsUsed);
        frames().addSpriteFramesWithFile("art/b.plist");
        EXPECT_TRUE(frame("b") && frame("c"));
    }
}

TEST_F(Frames, AnAliasFindsAndRemovesItsFrame)
{
    // The dictionary among the aliases is no name and is passed over.
    load("art/a.plist", sheet("3", dict({{"a", dict({{"aliases", array({"A", dict({}), "B"})}})}})));
    ASSERT_TRUE(frame("a"));
    EXPECT_EQ(frame("A"), frame("a"));
    EXPECT_EQ(frame("B"), frame("a"));

    // Removing by alias drops the frame and that alias. B still leads to the name a, so it finds
    // the new frame added under that name, while A finds nothing.
    frames().removeSpriteFrameByName("A");
    EXPECT_FALSE(frame("a") || frame("B"));
    frames().addSpriteFrame(CCSpriteFrame::createWithTexture(hero(), {}), "a");
    EXPECT_TRUE(frame("B") && !frame("A"));
}

class Animations : public Frames {
protected:
    // Only writes the sheet. Each test decides whether the frames are loaded before the animations
    // or by them.
    Animations() { write("art/hero.plist", sheet("2", dict({{"a", dict({})}, {"b", dict({})}}))); }

    static CCAnimationCache& animations() { return *CCAnimationCache::sharedAnimationCache(); }
    static CCAnimation* animation(const char* name) { return animations().animationByName(name); }

    void loadAnimations(const Value& root)
    {
        write("art/moves.plist", root);
        animations().addAnimationsWithFile("art/moves.plist");
    }
};

TEST_F(Animations, Version1LeavesOutWhatIsNotCached)
{
    frames().addSpriteFramesWithFile("art/hero.plist");
    loadAnimations(dict({{"animations",
                          dict({{"text", "no entry"},
                                {"bare", dict({})},
                                {"lost", dict({{"frames", array({"x"})}})},
                                {"walk", dict({{"delay", "0.25"}, {"frames", array({"b", "x", dict({}), "a"})}})}})}}));
    EXPECT_FALSE(animation("text") || animation("bare") || animation("lost"));
    const CCAnimation* walk = animation("walk");
    ASSERT_TRUE(walk);
    // Of the four members, x is not cached and the dictionary is no name, so two frames of 0.25
    // remain.
    EXPECT_EQ(walk->getDuration(), 0.5f);
    EXPECT_EQ(walk->getLoops(), 1u);
    EXPECT_EQ(walk->getFrames()->get<CCAnimationFrame>(1)->getSpriteFrame(), frame("a"));
}

TEST_F(Animations, Version2LoadsItsSheetsFromItsOwnFolder)
{
    const Value steps =
        array({dict({{"spriteframe", "a"}, {"delayUnits", "1"}}), "no step",
               dict({{"spriteframe", "x"}, {"delayUnits", "9"}}),
               dict({{"spriteframe", "b"}, {"delayUnits", "2.5"}, {"notification", dict({{"sound", "step"}})}})});
    const Value all = dict(
        {{"walk", dict({{"frames", steps}, {"delayPerUnit", "0.5"}, {"loops", "0"}, {"restoreOriginalFrame", "1"}})},
         {"empty", dict({{"frames", array({})}})}});
    const auto file = [&](const char* format) {
        return dict(
            {{"animations", all}, {"properties", dict({{"format", format}, {"spritesheets", array({"hero.plist"})}})}});
    };
    animations().addAnimationsWithFile("missing.plist");
    loadAnimations(file("3"));
    // The sheets are loaded even though the format is unknown; only the animations are refused.
    EXPECT_TRUE(frame("a") && !animation("walk"));

    loadAnimations(file("2"));
    const CCAnimation* walk = animation("walk");
    ASSERT_TRUE(walk && animation("empty"));
    // The steps that are kept last 1 and 2.5 units of 0.5 each, 1.75 in all. The unknown x would
    // have added 4.5 more.
    EXPECT_EQ(walk->getDuration(), 1.75f);
    EXPECT_EQ(walk->getLoops(), 0u);
    EXPECT_TRUE(walk->getRestoreOriginalFrame());
    EXPECT_EQ(animation("empty")->getLoops(), 1u);

    const auto* last = walk->getFrames()->get<CCAnimationFrame>(1);
    const Ref<CCAnimationFrame> copy = copyOf(last);
    // The copy has a user info dictionary with the same contents but of its own, and a sprite
    // frame of its own.
    EXPECT_EQ(copy->getUserInfo()->valueForKey("sound")->text(), "step");
    EXPECT_NE(copy->getUserInfo(), last->getUserInfo());
    EXPECT_NE(copy->getSpriteFrame(), last->getSpriteFrame());
}

TEST_F(Animations, ACopySharesTheFramesAndBadFramesAreRefused)
{
    CCArray* spriteFrames = CCArray::create({CCSpriteFrame::createWithTexture(hero(), {})});
    EXPECT_THROW(CCAnimation::create(spriteFrames, 1), std::invalid_argument);
    CCAnimation* original = CCAnimation::createWithSpriteFrames(spriteFrames, 0.25f);
    original->addSpriteFrameWithFileName("art/hero.png");
    original->addSpriteFrameWithFileName("missing.png");
    // Neither the missing file nor the null texture adds a frame, so the duration stays at two
    // frames of 0.25.
    original->addSpriteFrameWithTexture(nullptr, {});
    original->setRestoreOriginalFrame(true);
    EXPECT_EQ(original->getDuration(), 0.5f);

    auto* last = original->getFrames()->get<CCAnimationFrame>(1);
    EXPECT_EQ(last->getSpriteFrame()->getRect(), CCRect(0, 0, 16, 16));
    // The original's duration does not follow a later change to a frame. The copy adds the units
    // up anew: (1 + 3) * 0.25 = 1.
    last->setDelayUnits(3);
    // The copy leaves this string out, so its last object is again the frame before it.
    original->getFrames()->addObject(CCString::create("no frame"));

    const Ref<CCAnimation> copy = copyOf(original);
    EXPECT_EQ(copy->getFrames()->lastObject(), last);
    EXPECT_TRUE(copy->getRestoreOriginalFrame());
    EXPECT_EQ(copy->getDuration(), 1);
    EXPECT_EQ(original->getDuration(), 0.5f);
}

} // namespace
} // namespace curtain::test
