#include "script/binder/box.h"

#include "base/autorelease_pool.h"
#include "script/binder/metamethods.h"

#include <new>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace curtain::binder {

namespace {

/// Scripts and their tools know the table that keeps engine objects' user data by this name.
constexpr const char* kValueRoot = "tolua_value_root";

// The addresses of these are the registry keys of five tables.
char objectBoxes; // object address -> user datum, also named kValueRoot
char collectableBoxes; // object address -> the holder of the user datum that only scripts keep
char serviceBoxes; // service address -> user datum
char viewOwners; // view (weak) -> the user datum that it looks into
char weakKeys; // the metatable of viewOwners and of holders

// A holder is a table whose one key, weak, is a collectable box. Lua takes a user datum out of tables with weak values
// as soon as it finds it unreachable, but calls its collector only later, and meanwhile the object may die or be pushed
// again. A weak key stays until the user datum is freed, so a holder finds the box until its collector has run.

struct KnownTypes {
    std::unordered_map<std::type_index, const ScriptType*> byClass;
    std::unordered_map<std::string_view, const ScriptType*> byName;
};

KnownTypes& knownTypes()
{
    static auto* types = new KnownTypes;
    return *types;
}

void pushKey(lua_State* L, const void* address)
{
    lua_pushlightuserdata(L, const_cast<void*>(address));
}

void pushRegistered(lua_State* L, const void* key)
{
    pushKey(L, key);
    lua_rawget(L, LUA_REGISTRYINDEX);
}

/// Pops the value on top into the registry.
void storeRegistered(lua_State* L, const void* key)
{
    pushKey(L, key);
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

const void* metatableKey(const ScriptType& type, bool constant)
{
    return reinterpret_cast<const char*>(&type) + constant;
}

const void* classGlobalKey(const ScriptType& type)
{
    return reinterpret_cast<const char*>(&type) + 2;
}

void pushWeakKeyedTable(lua_State* L, int size = 0)
{
    lua_createtable(L, 0, size);
    pushRegistered(L, &weakKeys);
    lua_setmetatable(L, -2);
}

/// Stores the value on top under the address in the table, unless the table is closed, and pops it.
void storeAt(lua_State* L, const void* table, const void* address)
{
    pushRegistered(L, table);
    if (lua_istable(L, -1)) {
        pushKey(L, address);
        lua_pushvalue(L, -3);
        lua_rawset(L, -3);
    }
    lua_pop(L, 2);
}

/// Pushes `table[address]`; nil once the table is closed.
void pushEntry(lua_State* L, const void* table, const void* address)
{
    pushRegistered(L, table);
    if (lua_istable(L, -1)) {
        pushKey(L, address);
        lua_rawget(L, -2);
    } else {
        lua_pushnil(L);
    }
    lua_remove(L, -2);
}

/// Pushes the box that the holder at the index keeps; nil for none.
void pushHeldBox(lua_State* L, int holder)
{
    lua_pushnil(L);
    if (lua_next(L, holder < 0 ? holder - 1 : holder))
        lua_pop(L, 1);
    else
        lua_pushnil(L);
}

/// Pushes the object's collectable box; nil for none.
void pushCollectableBox(lua_State* L, const void* address)
{
    pushEntry(L, &collectableBoxes, address);
    if (lua_istable(L, -1)) {
        pushHeldBox(L, -1);
        lua_remove(L, -2);
    }
}

/// To tolua++ a user datum's environment is its peer table, and the registry means that it has none.
void dropPeer(lua_State* L)
{
    lua_pushvalue(L, LUA_REGISTRYINDEX);
    lua_setfenv(L, -2);
}

/// Makes the user datum on top, whose bytes are `memory`, a box.
Box* makeBox(lua_State* L, void* memory, void* pointer, const ScriptType& type, Box::Kind kind, bool constant)
{
    auto* box = new (memory) Box{pointer, sealOf(memory), &type, nullptr, 0, kind, constant};
    pushMetatable(L, type, constant);
    lua_setmetatable(L, -2);
    dropPeer(L);
    return box;
}

Box* pushBox(lua_State* L, void* pointer, const ScriptType& type, Box::Kind kind, bool constant = false,
             std::size_t extra = 0)
{
    return makeBox(L, lua_newuserdata(L, sizeof(Box) + extra), pointer, type, kind, constant);
}

/// Pushes the box that the table at index `kept` keeps for the address, or for an object its collectable box, and
/// answers it. Pushes nothing when there is none.
Box* pushKeptBox(lua_State* L, int kept, const void* table, const void* address)
{
    pushKey(L, address);
    lua_rawget(L, kept);
    Box* box = toBox(L, -1);
    if (!box && table == &objectBoxes) {
        lua_pop(L, 1);
        pushCollectableBox(L, address);
        box = toBox(L, -1);
    }
    if (!box)
        lua_pop(L, 1);
    return box;
}

/// How many boxes pushSharedBox has made.
unsigned sharedBoxesMade = 0;

/// Pushes the one box that `table` keeps for the address, making it on first use; `known` false says that it has none
/// yet. Nil once the tables are closed.
Box* pushSharedBox(lua_State* L, const void* table, void* address, const ScriptType& type, Box::Kind kind,
                   bool known = true)
{
    luaL_checkstack(L, 5, "no room for an object");
    pushRegistered(L, table);
    if (lua_isnil(L, -1))
        return nullptr;

    const int kept = lua_gettop(L);
    Box* box = known ? pushKeptBox(L, kept, table, address) : nullptr;
    if (!box) {
        const unsigned made = sharedBoxesMade;
        void* memory = lua_newuserdata(L, sizeof(Box));
        // Making it may run finalizers, and one of them may have pushed the address meanwhile.
        if (made != sharedBoxesMade && (box = pushKeptBox(L, kept, table, address)))
            lua_remove(L, -2);
        if (!box) {
            box = makeBox(L, memory, address, type, kind, false);
            pushKey(L, address);
            lua_pushvalue(L, -2);
            lua_rawset(L, kept);
            ++sharedBoxesMade;
        }
    }
    retypeBox(L, type);
    lua_remove(L, kept);
    return box;
}

/// Empties the box on top: it no longer reaches its value, nor its fields.
void emptyBox(lua_State* L)
{
    if (Box* box = toBox(L, -1)) {
        box->pointer = nullptr;
        dropPeer(L);
    }
}

/// Empties the box that the table keeps for the address, and forgets it. Answers whether there was one.
bool emptySharedBox(lua_State* L, const void* table, const void* address)
{
    const LuaStackGuard guard(L);
    if (table == &collectableBoxes)
        pushCollectableBox(L, address);
    else
        pushEntry(L, table, address);
    if (lua_isnil(L, -1))
        return false;
    emptyBox(L);
    lua_pushnil(L);
    storeAt(L, table, address);
    return true;
}

} // namespace

Box* toBox(lua_State* L, int index)
{
    if (stack::slotsAreReadable()) {
        const int count = stack::count(L);
        if (index > 0 && index <= count)
            return boxInSlot(stack::base(L)[index - 1]);
        if (index < 0 && index >= -count)
            return boxInSlot(stack::base(L)[count + index]);
    }
    // A light user datum has length 0.
    void* bytes = lua_touserdata(L, index);
    return bytes ? boxIn(bytes, lua_objlen(L, index)) : nullptr;
}

Box* toInstance(lua_State* L, int index)
{
    if (Box* box = toBox(L, index))
        return box;
    if (!lua_istable(L, index))
        return nullptr;

    const int place = index < 0 ? lua_gettop(L) + index + 1 : index;
    lua_getfield(L, place, ".c_instance");
    Box* box = toBox(L, -1);
    if (box)
        lua_replace(L, place);
    else
        lua_pop(L, 1);
    return box;
}

Box* toluafix_push_object(lua_State* L, CCObject* object, const ScriptType& declared)
{
    if (!object) {
        lua_pushnil(L);
        return nullptr;
    }
    const auto& byClass = knownTypes().byClass;
    const auto own = byClass.find(typeid(*object));
    const ScriptType& type = own != byClass.end() ? *own->second : declared.name ? declared : scriptType<CCObject>;
    // Until its first push an object has no box.
    const bool known = object->scriptRefID() != 0;
    object->exposeToScripts();
    // A finalizer that the push runs may let go of the object. It ends only once it has its box, which it then empties.
    object->retain();
    Box* box = pushSharedBox(L, &objectBoxes, object, type, Box::Kind::Object, known);
    object->release();
    return box;
}

void toluafix_remove_object(lua_State* L, CCObject* object)
{
    if (!emptySharedBox(L, &objectBoxes, object))
        emptySharedBox(L, &collectableBoxes, object);
}

void toluafix_register_type_name(const std::type_info& native, const ScriptType& type)
{
    knownTypes().byClass.emplace(native, &type);
    knownTypes().byName.emplace(type.name, &type);
}

const ScriptType* findScriptType(std::string_view name)
{
    const auto found = knownTypes().byName.find(name);
    return found == knownTypes().byName.end() ? nullptr : found->second;
}

void* pushValueBox(lua_State* L, const ScriptType& type, std::size_t size)
{
    Box* box = pushBox(L, nullptr, type, Box::Kind::Value, false, size);
    return box->pointer = box + 1;
}

void pushView(lua_State* L, void* record, const ScriptType& type, bool constant, int ownerIndex)
{
    pushBox(L, record, type, Box::Kind::View, constant)->owner = toBox(L, ownerIndex);
    pushRegistered(L, &viewOwners);
    lua_pushvalue(L, -2);
    lua_pushvalue(L, ownerIndex);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

void pushService(lua_State* L, void* service, const ScriptType& type)
{
    if (service)
        pushSharedBox(L, &serviceBoxes, service, type, Box::Kind::Service);
    else
        lua_pushnil(L);
}

void retypeBox(lua_State* L, const ScriptType& type)
{
    Box* box = toBox(L, -1);
    if (box->type->isA(type))
        return;
    box->type = &type;
    pushMetatable(L, type);
    lua_setmetatable(L, -2);
    if (box->hasHadPeer)
        notePeer(L, -1);
}

void destroyValue(Box& box)
{
    void* record = std::exchange(box.pointer, nullptr);
    if (record && box.type->destroy)
        box.type->destroy(record);
}

bool setCollectable(lua_State* L, int index, bool collectable)
{
    using enum Box::Collection;
    const Box::Collection wanted = collectable ? Collectable : Anchored;
    const int datum = index < 0 ? lua_gettop(L) + index + 1 : index;
    Box* box = toBox(L, datum);
    const auto changeable = [box] { return box->pointer && box->collection != Collected; };
    if (!box || box->kind != Box::Kind::Object || !changeable())
        return false;
    if (box->collection == wanted)
        return true;

    const LuaStackGuard guard(L);
    if (!luaL_getmetafield(L, datum, "__gc"))
        return false;
    if (collectable) {
        pushWeakKeyedTable(L, 1);
        lua_pushvalue(L, datum);
        lua_pushboolean(L, 1);
        lua_rawset(L, -3);
    }
    // Both may have run finalizers, which may have changed the box or ended its object.
    if (!changeable())
        return false;
    if (box->collection == wanted)
        return true;
    box->collection = wanted;
    lua_pushnil(L);
    storeAt(L, collectable ? &objectBoxes : &collectableBoxes, box->pointer);
    if (!collectable)
        lua_pushvalue(L, datum);
    storeAt(L, collectable ? &collectableBoxes : &objectBoxes, box->pointer);
    return true;
}

void collectObjectBox(lua_State* L)
{
    Box& box = *toBox(L, 1);
    auto* object = static_cast<CCObject*>(box.pointer);
    if (box.collection != Box::Collection::Collectable || !object)
        return;
    box.collection = Box::Collection::Collected;
    unsigned references = std::exchange(box.references, 0);

    // The object is alive, since its death would have emptied the box, which its holder kept findable. From here the
    // box is anchored while the object lives, with its peer, as if it had never been collectable.
    lua_pushnil(L);
    storeAt(L, &collectableBoxes, object);
    if (object->retainCount() > references) {
        lua_pushvalue(L, 1);
        storeAt(L, &objectBoxes, object);
    } else {
        box.pointer = nullptr;
    }
    for (; references > 0; --references)
        object->release();
}

bool takeScriptReference(Box& box)
{
    if (box.references == 0)
        return CCAutoreleasePoolManager::sharedManager()->removeObject(static_cast<CCObject*>(box.pointer));
    --box.references;
    return true;
}

void storeMetatable(lua_State* L, const ScriptType& type, bool constant)
{
    storeRegistered(L, metatableKey(type, constant));
}

void pushMetatable(lua_State* L, const ScriptType& type, bool constant)
{
    pushRegistered(L, metatableKey(type, constant));
}

void storeClassGlobal(lua_State* L, const ScriptType& type)
{
    storeRegistered(L, classGlobalKey(type));
}

void pushClassGlobal(lua_State* L, const ScriptType& type)
{
    pushRegistered(L, classGlobalKey(type));
}

void openBoxTables(lua_State* L)
{
    for (const void* key : {&objectBoxes, &serviceBoxes}) {
        lua_newtable(L);
        storeRegistered(L, key);
    }
    pushRegistered(L, &objectBoxes);
    lua_setfield(L, LUA_REGISTRYINDEX, kValueRoot);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "k");
    lua_setfield(L, -2, "__mode");
    storeRegistered(L, &weakKeys);
    lua_newtable(L);
    storeRegistered(L, &collectableBoxes);
    pushWeakKeyedTable(L);
    storeRegistered(L, &viewOwners);
}

void closeBoxTables(lua_State* L)
{
    std::vector<CCObject*> references;
    for (const void* table : {&objectBoxes, &collectableBoxes}) {
        pushRegistered(L, table);
        for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
            // A collectable box is the key of its holder, even while it waits for its collector.
            if (lua_istable(L, -1))
                pushHeldBox(L, -1);
            else
                lua_pushvalue(L, -1);
            Box* box = toBox(L, -1);
            lua_pop(L, 1);
            if (box && box->pointer)
                references.insert(references.end(), std::exchange(box->references, 0),
                                  static_cast<CCObject*>(std::exchange(box->pointer, nullptr)));
        }
        lua_pop(L, 1);
        lua_pushnil(L);
        storeRegistered(L, table);
    }
    lua_pushnil(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kValueRoot);

    for (CCObject* object : references)
        object->release();
}

} // namespace curtain::binder
