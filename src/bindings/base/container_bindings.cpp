/*
 * Registers with Lua the strings, boxed values, arrays, dictionaries and sets of the engine. Most
 * methods are bound straight to the C++ members. The array removals are the exception, because a
 * script may ask to keep the removed object, and the array's reference then has to be counted as
 * the script's. The dictionary binds its keyed methods twice, for integer and for text keys, and
 * the order of the two decides which one a call reaches.
 */
#include "base/array.h"
#include "base/boxed.h"
#include "base/dictionary.h"
#include "base/set.h"
#include "files/property_list.h"
#include "script/binder/module.h"

namespace curtain {

namespace {

void bindString(Module& lua)
{
    using T = CCString;
    // Only create and isEqual take nil. Reading from a file is a free function, bound here as if
    // it belonged to the class.
    lua.type<T, CCObject>("CCString")
        .function<&T::create>("create", nullable<1>)
        .function<&createStringWithContentsOfFile>("createWithContentsOfFile")
        .method<&T::intValue>("intValue")
        .method<&T::uintValue>("uintValue")
        .method<&T::floatValue>("floatValue")
        .method<&T::doubleValue>("doubleValue")
        .method<&T::boolValue>("boolValue")
        .method<&T::getCString>("getCString")
        .method<&T::length>("length")
        .method<&T::compare>("compare")
        .method<&T::isEqual>("isEqual", nullable<1>);
}

template <class T, class Value>
void bindBoxed(Module& lua, const char* name)
{
    // Value is the C++ type inside the box and picks the constructor, so bindBoxed<CCInteger, int>
    // lets a script make a box from a whole number. The word template is needed because the class
    // type depends on T.
    lua.type<T, CCObject>(name)
        .template constructor<Value>()
        .template function<&T::create>("create")
        .template method<&T::getValue>("getValue");
}

/// Without `release`, the array's reference becomes the script's own. The member leaves the array first: its push may
/// run finalizers, which may change the array.
void removeMember(CCArray& array, lua_State* L, unsigned index, bool release)
{
    // Read before the removal, since afterwards the index no longer refers to this member.
    CCObject* member = array.objectAtIndex(index);
    // With release false the array drops its slot but leaves the reference count alone. An object
    // held only by the array still has its one reference after this line, and nobody on record as
    // its owner until the code below hands it over.
    array.removeObjectAtIndex(index, release);
    // With release true the array has given up its reference and the member may already be
    // destroyed, so it must not be touched from here on.
    if (!member || release)
        return;
    // Nothing else holds the array's old reference, so the member outlives the push. Once the tables are closed there
    // is no box to take it.
    if (binder::Box* box = binder::toluafix_push_object(L, member, binder::scriptType<CCObject>))
        ++box->references;
    else
        member->release();
}

void removeLastMember(CCArray& array, lua_State* L, bool release)
{
    // The last of three members has index 3 - 1 = 2.
    removeMember(array, L, array.count() - 1, release);
}

void removeFirstOccurrence(CCArray& array, lua_State* L, CCObject* object, bool release)
{
    // Removes one entry only: if the object is in the array twice, the later entry stays.
    removeMember(array, L, array.indexOfObject(object), release);
}

/// The old member is released whatever the flag says.
void replaceMember(CCArray& array, unsigned index, CCObject* object, bool /*release*/)
{
    // The unused flag stays in the signature so that scripts can pass it as they do to the
    // removals. In bindArray it has a default and may be left out.
    array.replaceObjectAtIndex(index, object);
}

void bindArray(Module& lua)
{
    using T = CCArray;
    // The three removals release by default, so array:removeLastObject() gives the member up and
    // array:removeLastObject(false) keeps it for the script. Lookups such as indexOfObject and
    // containsObject accept nil, whereas addObject and insertObject do not. The thread-safe file
    // reader is marked owned: its result arrives with a reference that belongs to the script,
    // unlike that of createWithContentsOfFile.
    lua.type<T, CCObject>("CCArray")
        .function<overload<>(&T::create)>("create")
        .function<&T::createWithObject>("createWithObject")
        .function<&T::createWithCapacity>("createWithCapacity")
        .function<&T::createWithArray>("createWithArray")
        .function<&createArrayWithContentsOfFile>("createWithContentsOfFile")
        .function<&createArrayWithContentsOfFileThreadSafe>("createWithContentsOfFileThreadSafe", owned)
        .method<&T::count>("count")
        .method<&T::capacity>("capacity")
        .method<&T::indexOfObject>("indexOfObject", nullable<1>)
        .method<&T::objectAtIndex>("objectAtIndex")
        .method<&T::lastObject>("lastObject")
        .method<&T::randomObject>("randomObject")
        .method<&T::containsObject>("containsObject", nullable<1>)
        .method<&T::isEqualToArray>("isEqualToArray", nullable<1>)
        .method<&T::addObject>("addObject")
        .method<&T::addObjectsFromArray>("addObjectsFromArray")
        .method<&T::insertObject>("insertObject")
        .method<&removeLastMember>("removeLastObject", defaults(true))
        .method<&removeFirstOccurrence>("removeObject", nullable<1>, defaults(true))
        .method<&removeMember>("removeObjectAtIndex", defaults(true))
        .method<&T::removeObjectsInArray>("removeObjectsInArray")
        .method<&T::removeAllObjects>("removeAllObjects")
        .method<&T::fastRemoveObject>("fastRemoveObject", nullable<1>)
        .method<&T::fastRemoveObjectAtIndex>("fastRemoveObjectAtIndex")
        .method<&T::exchangeObject>("exchangeObject", nullable<1, 2>)
        .method<&T::exchangeObjectAtIndex>("exchangeObjectAtIndex")
        .method<&replaceMember>("replaceObjectAtIndex", defaults(true))
        .method<&T::reverseObjects>("reverseObjects")
        .method<&T::reduceMemoryFootprint>("reduceMemoryFootprint");
}

template <class Key>
void bindKeyedMethods(ScriptClass<CCDictionary> dictionary)
{
    using T = CCDictionary;
    // The dictionary's members are overloaded by key type. Giving the lambda's parameter the type
    // Key picks the right one.
    const auto objectForKey = [](T& self, Key key) { return self.objectForKey(key); };
    const auto valueForKey = [](T& self, Key key) { return self.valueForKey(key); };
    const auto removeObjectForKey = [](T& self, Key key) { self.removeObjectForKey(key); };
    // In setObject the value comes first and the key second, and neither may be nil. The other
    // three methods take a nil key.
    dictionary.method("objectForKey", objectForKey, nullable<1>)
        .method("valueForKey", valueForKey, nullable<1>)
        .method("setObject", [](T& self, CCObject* object, Key key) { self.setObject(object, key); })
        .method("removeObjectForKey", removeObjectForKey, nullable<1>);
}

void bindDictionary(Module& lua)
{
    using T = CCDictionary;
    // Holds the methods that do not depend on the type of a key. The keyed ones follow below.
    lua.type<T, CCObject>("CCDictionary")
        .function<&T::create>("create")
        .function<&T::createWithDictionary>("createWithDictionary")
        .function<&createDictionaryWithContentsOfFile>("createWithContentsOfFile")
        .function<&createDictionaryWithContentsOfFileThreadSafe>("createWithContentsOfFileThreadSafe", owned)
        .method<&T::count>("count")
        .method<&T::allKeys>("allKeys")
        .method<&T::allKeysForObject>("allKeysForObject", nullable<1>)
        .method<&T::removeObjectsForKeys>("removeObjectsForKeys", nullable<1>)
        .method<&T::removeAllObjects>("removeAllObjects")
        .method<&T::randomObject>("randomObject")
        .method<&writeDictionaryToFile>("writeToFile");

    // In this order a text that reads as a number is an integer key. Scripts count on that.
    bindKeyedMethods<int>(lua.extend<T>());
    // Reopens the class registered above and adds a second version under the same four names. The
    // key "12" reads as a number and goes to the integer version, while "hero" does not and ends
    // up here.
    bindKeyedMethods<std::string_view>(lua.extend<T>());
}

void bindSet(Module& lua)
{
    using T = CCSet;
    // Both copy names run the same function, so there is no difference between a copy and a
    // mutable copy. The new set is owned by the script, which has to release it.
    lua.type<T, CCObject>("CCSet")
        .function<&T::create>("create")
        .method<&copyOf<T>>("copy", owned)
        .method<&copyOf<T>>("mutableCopy", owned)
        .method<&T::count>("count")
        .method<&T::addObject>("addObject")
        .method<&T::removeObject>("removeObject", nullable<1>)
        .method<&T::removeAllObjects>("removeAllObjects")
        .method<&T::containsObject>("containsObject", nullable<1>)
        .method<&T::anyObject>("anyObject");
}

} // namespace

void bindContainers(Module& lua)
{
    bindString(lua);
    // Each pair names the box and the plain type its constructor takes; the two must fit together.
    bindBoxed<CCBool, bool>(lua, "CCBool");
    bindBoxed<CCInteger, int>(lua, "CCInteger");
    bindBoxed<CCFloat, float>(lua, "CCFloat");
    bindBoxed<CCDouble, double>(lua, "CCDouble");
    bindArray(lua);
    bindDictionary(lua);
    bindSet(lua);
}

} // namespace curtain
