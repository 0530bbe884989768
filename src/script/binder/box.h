#pragma once

// How native values stand in Lua: every one is a user datum that begins with a Box.

#include "base/object.h"
#include "script/binder/stack_slots.h"
#include "script/lua_api.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <typeinfo>

namespace curtain::binder {

/// What the binder knows of one native type. It is filled in when the type is bound.
struct ScriptType {
    /// How many of a type's bases its lineage lists.
    static constexpr std::size_t kLineage = 16;

    const char* name = nullptr;
    const ScriptType* base = nullptr;
    /// The number of its bases, and the type itself after the first of them, as far as kLineage goes.
    std::size_t depth = 0;
    std::array<const ScriptType*, kLineage> lineage{};
    /// Engine classes only: whether an object is of this class.
    bool (*holds)(CCObject*) = nullptr;
    /// Records only, and only those that need it.
    void (*destroy)(void*) = nullptr;
    bool hasVariables = false;

    bool isA(const ScriptType& other) const
    {
        if (this == &other)
            return true;
        // A type that has not been bound has no bases, and has only itself in its lineage.
        if (other.depth < kLineage)
            return lineage[other.depth] == &other;
        const ScriptType* type = base;
        while (type && type != &other)
            type = type->base;
        return type != nullptr;
    }

    /// Once its base, if any, has been bound.
    void setBase(const ScriptType* parent)
    {
        base = parent;
        depth = parent ? parent->depth + 1 : 0;
        lineage = parent ? parent->lineage : decltype(lineage){};
        if (depth < kLineage)
            lineage[depth] = this;
    }
};

template <class T>
inline constinit ScriptType scriptType;

struct Box {
    enum class Kind : std::uint8_t {
        Object, ///< An engine object. It has one box, which stays while the object lives, unless it is collectable.
        Value, ///< A record that lives in the user datum, right behind the box.
        View, ///< A record inside the value of another box.
        Service, ///< A shared instance that is no engine object.
    };

    /// First, where tolua++ expects it. An engine object travels as its CCObject. Null once the value is gone.
    void* pointer;
    std::uintptr_t seal;
    const ScriptType* type;
    const Box* owner;
    /// How many of an engine object's references are the scripts' own.
    unsigned references;
    Kind kind;
    bool constant;
    /// Until then no lookup needs to ask for a peer table.
    bool hasHadPeer = false;

    /// What the collector does with an engine object's box.
    enum class Collection : std::uint8_t {
        Anchored, ///< Nothing: the box stays while the object lives.
        Collectable, ///< Only scripts keep the box, and collecting it ends their own references.
        Collected, ///< It has been collected, and stays from then on, as an anchored one does.
    } collection = Collection::Anchored;

    /// The native value, or null when it or its owner is gone.
    void* target() const { return !owner || owner->target() ? pointer : nullptr; }
};

/// Tells a box from the bytes of a foreign user datum: the box's address, mixed with one that is this program's own.
inline const char kSealMark = 0;
inline std::uintptr_t sealOf(const void* box)
{
    return reinterpret_cast<std::uintptr_t>(box) ^ reinterpret_cast<std::uintptr_t>(&kSealMark);
}

/// The box that begins a user datum's bytes; null when they hold something else.
inline Box* boxIn(void* bytes, std::size_t length)
{
    auto* box = static_cast<Box*>(bytes);
    return box && length >= sizeof(Box) && box->seal == sealOf(box) ? box : nullptr;
}

/// The box in a stack slot of the running function; null for any other value.
inline Box* boxInSlot(const stack::Slot& slot)
{
    std::size_t length = 0;
    void* bytes = stack::userData(slot, length);
    return bytes ? boxIn(bytes, length) : nullptr;
}

/// The box at a stack index; null for any other value.
Box* toBox(lua_State* L, int index);

/// The same, but a table that stands for an instance by its ".c_instance" is first replaced by that instance.
Box* toInstance(lua_State* L, int index);

/// Pushes the object as its own class when that is bound, else as `declared`. Null pushes nil and answers null.
Box* toluafix_push_object(lua_State* L, CCObject* object, const ScriptType& declared);

/// Empties the box of an object that is dying, and drops the fields that scripts put on it.
void toluafix_remove_object(lua_State* L, CCObject* object);

/// Makes the type known by its name, and by its native class to toluafix_push_object.
void toluafix_register_type_name(const std::type_info& native, const ScriptType& type);
const ScriptType* findScriptType(std::string_view name);

/// Pushes a new record, and answers the room in which the caller must construct it at once.
void* pushValueBox(lua_State* L, const ScriptType& type, std::size_t size);

/// Pushes a view of a record inside the value at `ownerIndex`, and keeps that value from being collected meanwhile.
void pushView(lua_State* L, void* record, const ScriptType& type, bool constant, int ownerIndex);

/// Pushes a shared instance, always as the same user datum. It must outlive the state.
void pushService(lua_State* L, void* service, const ScriptType& type);

/// Shows the box on top of the stack as another type, unless that is its own or one of its bases.
void retypeBox(lua_State* L, const ScriptType& type);

/// Destroys the record of a value box.
void destroyValue(Box& box);

/// Leaves the engine object's box at the index to the collector, or with `collectable` false keeps it while the object
/// lives. False when the box cannot be so: a record, an object that is gone, a class without a collector.
bool setCollectable(lua_State* L, int index, bool collectable);

/// The collector of an engine object's box, at index 1. Objects that others hold live on, and keep this box.
void collectObjectBox(lua_State* L);

/// Takes over a reference that is the scripts' to end: one of their own, else one of the autorelease pool's.
/// False when there is none. That way no script can destroy an object under those that hold it.
bool takeScriptReference(Box& box);

/// The metatables of a type and of its "const" form, which hold its functions.
void storeMetatable(lua_State* L, const ScriptType& type, bool constant);
void pushMetatable(lua_State* L, const ScriptType& type, bool constant = false);

/// The table that stands for a class in scripts, under its name; nil for a type that has none.
void storeClassGlobal(lua_State* L, const ScriptType& type);
void pushClassGlobal(lua_State* L, const ScriptType& type);

void openBoxTables(lua_State* L);

/// Before the state is closed: empties every object's box, and ends the references that scripts still hold.
void closeBoxTables(lua_State* L);

} // namespace curtain::binder
