/*
 * Checks the reference-counted containers, the strings and the printer through small helpers:
 * text() and letters() build the input, joined() and printed() turn a result into a string to
 * compare. Much depends on who holds an object. What the factories make stays alive in the
 * autorelease pool, so a test that needs a container to be the sole holder empties the pool first.
 * Lookups compare members by identity, isEqualToArray() by content.
 */
#include "base/array.h"
#include "base/autorelease_pool.h"
#include "base/boxed.h"
#include "base/dictionary.h"
#include "base/pretty_printer.h"
#include "base/random.h"
#include "base/set.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>

namespace curtain::test {
namespace {

using namespace std::string_literals;

CCString* text(const std::string& value)
{
    return CCString::create(value);
}

/// One string for each letter.
CCArray* letters(std::string_view names)
{
    CCArray* array = CCArray::create();
    for (const char name : names)
        array->addObject(text({name}));
    return array;
}

std::string joined(const CCArray* strings)
{
    std::string result;
    for (CCObject* member : *strings)
        result += dynamic_cast<CCString&>(*member).text();
    return result;
}

std::string printed(const CCObject* object)
{
    CCPrettyPrinter printer;
    object->acceptDataVisitor(printer);
    return printer.getResult();
}

TEST(Array, EditsGiveTheStatedOrderAndBadOnesChangeNothing)
{
    // A fast removal fills the gap with the last member: without a, abcd becomes dbc. Cases that
    // pass the array to itself must neither loop forever nor stop halfway. Removing text("a") does
    // nothing, since it is a new object with equal text and not the member.
    const struct {
        std::function<void(CCArray&)> edit;
        const char* expected;
    } cases[] = {
        {[](CCArray& a) { a.insertObject(text("x"), 1); }, "axbcd"},
        {[](CCArray& a) { a.replaceObjectAtIndex(3, text("x")); }, "abcx"},
        {[](CCArray& a) { a.removeObject(a.objectAtIndex(1)); }, "acd"},
        {[](CCArray& a) { a.fastRemoveObject(a.objectAtIndex(0)); }, "dbc"},
        {[](CCArray& a) { a.fastRemoveObjectAtIndex(3); }, "abc"},
        {[](CCArray& a) { a.exchangeObject(a.objectAtIndex(0), a.objectAtIndex(2)); }, "cbad"},
        {[](CCArray& a) { a.reverseObjects(); }, "dcba"},
        {[](CCArray& a) { a.addObjectsFromArray(&a); }, "abcdabcd"},
        {[](CCArray& a) { a.removeObjectsInArray(&a); }, ""},
        {[](CCArray& a) { a.initWithObject(a.lastObject()); }, "d"},
        {[](CCArray& a) { a.init(), a.removeLastObject(); }, ""},
        {[](CCArray& a) { a.insertObject(text("x"), 5), a.addObject(nullptr); }, "abcd"},
        {[](CCArray& a) { a.replaceObjectAtIndex(4, text("x")), a.replaceObjectAtIndex(0, nullptr); }, "abcd"},
        {[](CCArray& a) { a.removeObjectAtIndex(4), a.fastRemoveObjectAtIndex(4), a.removeObject(text("a")); }, "abcd"},
        {[](CCArray& a) { a.exchangeObjectAtIndex(0, 4), a.exchangeObject(a.lastObject(), text("x")); }, "abcd"},
        {[](CCArray& a) { a.addObjectsFromArray(nullptr), a.removeObjectsInArray(nullptr); }, "abcd"},
    };
    for (const auto& [edit, expected] : cases) {
        const Ref<CCArray> array = letters("abcd");
        // Leaves the array as the only holder of its members, so an edit that let go of one before
        // using it, as initWithObject(a.lastObject()) might, would work on a freed object. The
        // array itself survives through its Ref.
        CCAutoreleasePoolManager::sharedManager()->pop();
        edit(*array);
        EXPECT_EQ(joined(array), expected);
    }
}

TEST(Array, CapacityDoublesAndAnAbsurdOneCostsNothing)
{
    CCArray* array = CCArray::createWithCapacity(0);
    for (const unsigned expected : {1, 2, 4, 4, 8}) {
        array->addObject(text("x"));
        EXPECT_EQ(array->capacity(), expected);
    }
    array->reduceMemoryFootprint();
    EXPECT_EQ(array->capacity(), 5u);
    // The capacity is only a reported number here: real room for four billion pointers would take
    // gigabytes.
    EXPECT_EQ(CCArray::createWithCapacity(0xFFFFFFFF)->capacity(), 0xFFFFFFFF);
}

TEST(Array, LookupsAndEquality)
{
    // The null ends the list, so the array has two members and the last text is not added.
    CCArray* array = CCArray::create({text("a"), CCInteger::create(7), nullptr, text("ignored")});
    EXPECT_EQ(array->get<CCInteger>(1)->getValue(), 7);
    EXPECT_EQ(array->get<CCString>(1), nullptr);
    EXPECT_EQ(array->objectAtIndex(2), nullptr);
    EXPECT_EQ(array->indexOfObject(text("a")), 4294967295u);
    EXPECT_EQ(CCArray::create({nullptr}), nullptr);
    EXPECT_EQ(CCArray::create()->randomObject(), nullptr);

    EXPECT_TRUE(letters("ab")->isEqualToArray(letters("ab")));
    for (const char* other : {"a", "abc", "ax"})
        EXPECT_FALSE(letters("ab")->isEqualToArray(letters(other))) << other;
}

TEST(Array, ARemovalWithoutReleaseHandsTheReferenceOver)
{
    const auto member = makeRef<CCObject>();
    CCArray* array = CCArray::create({member, member});
    // The member starts at 3 references, its own Ref and two slots. The plain removal brings it to
    // 2; the one with false empties the array but leaves the count at 2, so the caller now owns a
    // reference and must release it.
    array->removeLastObject();
    EXPECT_EQ(member->retainCount(), 2u);
    array->removeObject(member, false);
    EXPECT_EQ(member->retainCount(), 2u);
    EXPECT_EQ(array->count(), 0u);
    member->release();
}

TEST(Containers, RandomMembersFollowTheSeedOfTheCLibrary)
{
    CCArray* array = letters("abcde");
    CCDictionary* dictionary = CCDictionary::create();
    // Keys above 32 bits must stay distinct, and members go in by the order of the array so that
    // one draw picks the same member in both.
    for (CCObject* member : *array)
        dictionary->setObject(member, dictionary->count() + (1LL << 40));

    for (unsigned seed = 1; seed < 20; ++seed) {
        std::srand(seed);
        // Fixes the formula as well as the seed: the quotient spreads the draw over the indices.
        // Each container is seeded again because a draw moves the generator on.
        CCObject* expected = array->objectAtIndex(std::rand() / (RAND_MAX / 5));
        seedRandom(seed);
        EXPECT_EQ(array->randomObject(), expected);
        seedRandom(seed);
        EXPECT_EQ(dictionary->randomObject(), expected);
    }
}

TEST(Dictionary, KeepsInsertionOrderAndAReplacedKeyMovesToTheEnd)
{
    const auto first = makeRef<CCObject>();
    CCDictionary* dictionary = CCDictionary::create();
    dictionary->setObject(first, "k");
    dictionary->setObject(first, "x");
    // Setting the object that is already there changes nothing, not even the order, and a null is
    // ignored; a different object moves its key to the end.
    dictionary->setObject(first, "k");
    dictionary->setObject(nullptr, "x");
    EXPECT_EQ(joined(dictionary->allKeys()), "kx");

    dictionary->setObject(text("new"), "k");
    EXPECT_EQ(joined(dictionary->allKeys()), "xk");
    EXPECT_EQ(joined(dictionary->allKeysForObject(first)), "x");
    EXPECT_EQ(dictionary->valueForKey("k")->text(), "new");
    EXPECT_EQ(dictionary->valueForKey("x")->text(), "");

    dictionary->removeObjectForElement(&*dictionary->begin());
    EXPECT_TRUE(first->isSingleReference());
    // The first member is not a string and the second is not in the dictionary; both are passed
    // over. Once empty, allKeys() gives null and not an empty array.
    dictionary->removeObjectsForKeys(CCArray::create({first, text("absent"), text("k")}));
    EXPECT_EQ(dictionary->allKeys(), nullptr);
}

TEST(Dictionary, LongKeysStayWhole)
{
    const std::string key(300, 'k');
    CCDictionary* dictionary = CCDictionary::create();
    dictionary->setObject(text("old"), key);
    dictionary->setObject(text("new"), key);
    EXPECT_EQ(joined(dictionary->allKeys()), key);
    EXPECT_EQ(dictionary->valueForKey(key)->text(), "new");
}

TEST(Dictionary, TheFirstKeyDecidesHowKeysAreReportedButBothKindsAreKept)
{
    CCDictionary* original = CCDictionary::create();
    // This first number settles that keys are reported as numbers, and neither clearing nor
    // copying undoes it. The text key 7 is therefore listed as 0, and removing the listed keys 0
    // and 7 takes only the number, which leaves one entry.
    original->setObject(text("gone"), 1);
    original->removeAllObjects();
    original->setObject(text("by text"), "7");
    original->setObject(text("by number"), 7);

    for (CCDictionary* dictionary : {original, CCDictionary::createWithDictionary(original)}) {
        EXPECT_EQ(printed(dictionary->allKeys()), "\n<array>\n\t00: 0\n\t01: 7\n</array>");
        EXPECT_EQ(dictionary->valueForKey("7")->text(), "by text");
        EXPECT_EQ(dictionary->valueForKey(7)->text(), "by number");
        dictionary->removeObjectsForKeys(dictionary->allKeys());
        EXPECT_EQ(dictionary->count(), 1u);
    }
}

TEST(Set, HoldsEachMemberOnceAndACopyHoldsTheSameOnes)
{
    const auto older = makeRef<CCString>();
    const auto newer = makeRef<CCString>();
    CCSet* set = CCSet::create();
    for (CCObject* member : std::initializer_list<CCObject*>{newer, older, newer, nullptr})
        set->addObject(member);
    EXPECT_EQ(set->count(), 2u);
    EXPECT_EQ(set->anyObject(), older);

    const Ref<CCSet> copy = copyOf(set);
    set->removeObject(newer);
    // A repeated removal must not release again; the two references left are the local one and the
    // copy's.
    set->removeObject(newer);
    EXPECT_FALSE(set->containsObject(newer));
    EXPECT_TRUE(copy->containsObject(newer));
    EXPECT_EQ(newer->retainCount(), 2u);
}

TEST(Containers, ACopyIsDeepAndSharesWhatCannotBeCopied)
{
    CCDictionary* dictionary = CCDictionary::create();
    // The list and the dictionary come to hold each other. The copy must not follow the ring: on
    // meeting the dictionary again it keeps a pointer to the original, and the printer writes its
    // address.
    CCArray* list = CCArray::create({text("a"), CCInteger::create(1), dictionary});
    dictionary->setObject(list, "list");

    const CCArray* copy = CCDictionary::createWithDictionary(dictionary)->get<CCArray>("list");
    EXPECT_TRUE(copy->isEqualToArray(list));
    EXPECT_NE(copy->objectAtIndex(0), list->objectAtIndex(0));
    EXPECT_EQ(copy->objectAtIndex(1), list->objectAtIndex(1));
    EXPECT_EQ(copy->objectAtIndex(2), dictionary);
    EXPECT_TRUE(printed(dictionary).ends_with(fmt::format("02: {}\n\t</array>\n</dict>", (void*)dictionary)));

    // Nothing else holds the ring now, so the dictionary dies during its own call.
    const Weak<CCDictionary> watcher = dictionary;
    // Until now the pool has held both, and also the copy, which points to the dictionary too.
    CCAutoreleasePoolManager::sharedManager()->pop();
    dictionary->removeObjectForKey("list");
    EXPECT_EQ(watcher, nullptr);
}

TEST(Containers, DeepNestingIsCopiedPrintedAndFreedWithoutOverflowingTheStack)
{
    Ref<CCObject> outer = makeRef<CCObject>();
    // A plain CCObject cannot be copied, so both chains share this one. It outlives the first
    // chain, which goes when outer takes the copy, and dies with the second.
    const Weak<CCObject> core = outer.get();
    // Two containers a round make 40,000 levels, each of which would cost stack in a recursive
    // walk.
    for (int depth = 0; depth < 20'000; ++depth) {
        const auto dictionary = makeRef<CCDictionary>();
        const auto array = makeRef<CCArray>();
        dictionary->setObject(outer, "inner");
        array->addObject(dictionary);
        outer = array;
    }
    EXPECT_TRUE(printed(outer).ends_with("</array>"));
    outer = copyOf(outer.get());
    EXPECT_NE(core, nullptr);
    outer = nullptr;
    EXPECT_EQ(core, nullptr);
}

TEST(String, ReadsAsNumbersAndFlags)
{
    // As flags, 0 and false count only in just this spelling, so 00 and False are true. The
    // integer stops at the first character that cannot belong to it: -2.5e1 gives -2, but -25 as a
    // double. 4294967295 wraps to -1 in 32 bits.
    const struct {
        const char* text;
        int integer;
        double real;
        bool flag;
    } cases[] = {
        {"", 0, 0, false},     {"0", 0, 0, false},        {"false", 0, 0, false},
        {"False", 0, 0, true}, {"00", 0, 0, true},        {"12abc", 12, 12, true},
        {" 7", 7, 7, true},    {"-2.5e1", -2, -25, true}, {"4294967295", -1, 4294967295.0, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(text(expected.text)->intValue(), expected.integer);
        EXPECT_EQ(text(expected.text)->doubleValue(), expected.real);
        EXPECT_EQ(text(expected.text)->boolValue(), expected.flag);
    }
}

TEST(String, FactoriesCutAtAZeroByteAndAtTheFormatLimit)
{
    const unsigned char bytes[] = {'a', 'b', 0, 'c', 'd'};
    EXPECT_EQ(CCString::createWithBytes(bytes, 5)->text(), "ab");
    EXPECT_EQ(CCString::createWithBytes(nullptr, 0), nullptr);
    // The s suffix keeps the zero byte and what follows it in the literal, and this factory keeps
    // them too, unlike createWithBytes().
    EXPECT_EQ(text("ab\0cd"s)->length(), 5u);
    EXPECT_EQ(CCString::createWithFormat("%s-%03d", "a", 7)->text(), "a-007");
    EXPECT_EQ(CCString::createWithFormat("%s", std::string(200'000, 'x').c_str())->length(), 102'399u);
}

TEST(PrettyPrinter, IndentsNestedContainers)
{
    // Each level adds a tab. Set members are printed with neither index nor key, and a set ends
    // with a line break of its own, hence the blank line before the dictionary closes.
    CCSet* set = CCSet::create();
    set->addObject(CCBool::create(true));
    set->addObject(CCFloat::create(0.5f));
    CCDictionary* dictionary = CCDictionary::create();
    dictionary->setObject(CCDouble::create(-2), "number");
    dictionary->setObject(set, "set");

    EXPECT_EQ(printed(CCArray::create({text("x"), dictionary})),
              "\n<array>\n\t00: x\n\t01: "
              "\n\t<dict>\n\t\tnumber: -2.000000\n\t\tset: "
              "\n\t\t<set>\n\t\t\ttrue\n\t\t\t0.500000\n\t\t</set>\n"
              "\n\t</dict>\n</array>");
}

} // namespace
} // namespace curtain::test
