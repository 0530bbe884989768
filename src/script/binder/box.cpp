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

// The addresses of these are the registry keys of four tables.
char objectBoxes; // object address -> user datum, also named kValueRoot
char collectableBoxes; // object address -> user datum (weak) that only scripts keep
char serviceBoxes; // service address -> user datum
char viewOwners; // view (weak) -> the user datum that it looks into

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

void pushWeakTable(lua_State* L, const char* mode)
{
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushstring(L, mode);
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
}

/// Stores the value on top under the address in the table, and pops it.
void storeAt(lua_State* L, const void* table, const void* address)
{
    pushRegistered(L, table);
    pushKey(L, address);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

/// To tolua++ a user datum's environment is its peer table, and the registry means that it has none.
void dropPeer(lua_State* L)
{
    lua_pushvalue(L, LUA_REGISTRYINDEX);
    lua_setfenv(L, -2);
}

Box* pushBox(lua_State* L, void* pointer, const ScriptType& type, Box::Kind kind, bool constant = false,
             std::size_t extra = 0)
{
    void* memory = lua_newuserdata(L, sizeof(Box) + extra);
    auto* box = new (memory) Box{pointer, sealOf(memory), &type, nullptr, 0, kind, constant};
    pushMetatable(L, type, constant);
    lua_setmetatable(L, -2);
    dropPeer(L);
    return box;
}

/// Pushes the one box that `table` keeps for the address, making it on first use. Nil once the tables are closed.
Box* pushSharedBox(lua_State* L, const void* table, void* address, const ScriptType& type, Box::Kind kind)
{
    luaL_checkstack(L, 4, "no room for an object");
    pushRegistered(L, table);
    if (lua_isnil(L, -1))
        return nullptr;

    pushKey(L, address);
    lua_rawget(L, -2);
    if (table == &objectBoxes && lua_isnil(L, -1)) {
        lua_pop(L, 1);
        pushRegistered(L, &collectableBoxes);
        pushKey(L, address);
        lua_rawget(L, -2);
        lua_remove(L, -2);
    }
    Box* box = toBox(L, -1);
    if (box) {
        retypeBox(L, type);
    } else {
        lua_pop(L, 1);
        box = pushBox(L, address, type, kind);
        pushKey(L, address);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
    return box;
}

/// Answers whether the table kept a box for the address.
bool emptySharedBox(lua_State* L, const void* table, const void* address)
{
    const LuaStackGuard guard(L);
    pushRegistered(L, table);
    if (lua_isnil(L, -1))
        return false;

    pushKey(L, address);
    lua_rawget(L, -2);
    Box* box = toBox(L, -1);
    if (box) {
        box->pointer = nullptr;
        dropPeer(L);
        pushKey(L, address);
        lua_pushnil(L);
        lua_rawset(L, -4);
    }
    return box != nullptr;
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
    object->exposeToScripts();
    return pushSharedBox(L, &objectBoxes, object, type, Box::Kind::Object);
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
    const int datum = index < 0 ? lua_gettop(L) + index + 1 : index;
    Box* box = toBox(L, datum);
    if (!box || box->kind != Box::Kind::Object || !box->pointer || box->collection == Collected)
        return false;
    if (box->collection == (collectable ? Collectable : Anchored))
        return true;
    if (!luaL_getmetafield(L, datum, "__gc"))
        return false;
    lua_pop(L, 1);

    box->collection = collectable ? Collectable : Anchored;
    lua_pushnil(L);
    storeAt(L, collectable ? &objectBoxes : &collectableBoxes, box->pointer);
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

    // Lua has taken the box out of the weak table by now. It goes back among the anchored ones, with its peer, unless
    // the object dies here or a later push has given it another box meanwhile.
    bool anchored = false;
    if (object->retainCount() > references) {
        pushRegistered(L, &objectBoxes);
        if (lua_istable(L, -1)) {
            pushKey(L, object);
            lua_rawget(L, -2);
            anchored = lua_isnil(L, -1);
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    if (anchored) {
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
    pushWeakTable(L, "v");
    storeRegistered(L, &collectableBoxes);
    pushWeakTable(L, "k");
    storeRegistered(L, &viewOwners);
}

void closeBoxTables(lua_State* L)
{
    std::vector<CCObject*> references;
    for (const void* table : {&objectBoxes, &collectableBoxes}) {
        pushRegistered(L, table);
        for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
            if (Box* box = toBox(L, -1))
                references.insert(references.end(), box->references,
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
