#include "script/binder/metamethods.h"

#include "script/binder/dispatch.h"
#include "script/binder/stack_slots.h"

#include <span>
#include <string_view>

namespace curtain::binder {

namespace {

constexpr int kReceiver = 1;
constexpr int kKey = 2;
constexpr int kValue = 3;

/// Deeper than any class tree, and a stop for scripts that tie metatables into a ring.
constexpr int kMaxDepth = 16;

constexpr const char* kSharedMetamethods = "curtain_metamethods";
/// Metatable -> its form for user data with a peer, and that form -> the metatable.
constexpr const char* kPeeredForms = "curtain_peered_forms";
constexpr const char* kPeeredOrigins = "curtain_peered_origins";
/// Form -> its state: under kOwnValues what the binder puts in the form of each event, a function of its own or false
/// for the very value of the class's metatable; under each event what the class's metatable held when the form was last
/// brought up to date.
constexpr const char* kFormStates = "curtain_form_states";
constexpr int kOwnValues = 1;
/// Metatable -> the link to it that its subclasses' metatables have as theirs.
constexpr const char* kLinks = "curtain_links";

/// What a form holds as a stub that calls what the class's metatable holds at run time, whether it held it before or
/// not: a raw write adds an event as well as it changes one.
constexpr const char* kForwarded[] = {"__newindex", "__tostring", "__concat", "__len", "__unm", "__add",
                                      "__sub",      "__mul",      "__div",    "__mod", "__pow"};
/// What a form holds as the very value of the class's metatable: Lua compares two objects only when both hold the same
/// function, and reads `__gc` itself when it collects.
constexpr const char* kMirrored[] = {"__eq", "__lt", "__le", "__gc"};
/// The events of tolua++ that serve only operators of a class, which no class binds. Taken away once the classes are
/// bound: a key set to nil keeps its place in the table, so that the members keep theirs, and their lookups their cost.
constexpr const char* kOperatorEvents[] = {"__add", "__sub", "__mul", "__div", "__lt", "__le"};

int absolute(lua_State* L, int index)
{
    return index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(L) + index + 1;
}

/// Pushes `registry[table][key]`.
void pushRegistryEntry(lua_State* L, const char* table, int key)
{
    key = absolute(L, key);
    lua_getfield(L, LUA_REGISTRYINDEX, table);
    lua_pushvalue(L, key);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

/// Pops the value on top into `registry[table][key]`.
void storeRegistryEntry(lua_State* L, const char* table, int key)
{
    key = absolute(L, key);
    lua_getfield(L, LUA_REGISTRYINDEX, table);
    lua_pushvalue(L, key);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

void pushRawField(lua_State* L, int table, const char* name)
{
    lua_pushstring(L, name);
    lua_rawget(L, table < 0 ? table - 1 : table);
}

/// A link, the metatable of a class's metatable, stands for the base's metatable, which is its `__index` and what it
/// shows to scripts. Replaces a link on top with that.
void skipLink(lua_State* L)
{
    pushRawField(L, -1, "__metatable");
    pushRawField(L, -2, "__index");
    const bool isLink = lua_istable(L, -1) && lua_rawequal(L, -1, -2);
    if (isLink)
        lua_replace(L, -3);
    lua_pop(L, isLink ? 1 : 2);
}

/// Replaces the class metatable on top with its base's, or pops it and answers false at the root.
bool stepToBase(lua_State* L)
{
    if (!lua_getmetatable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    lua_replace(L, -2);
    skipLink(L);
    return true;
}

/// Pushes the metatable of the value at the index as scripts see it, and answers false, pushing nothing, for none.
bool pushClassMetatable(lua_State* L, int index)
{
    if (!lua_getmetatable(L, index))
        return false;
    skipLink(L);
    return true;
}

/// Leaves the member on top and the metatable that holds it below, found past the metatables' metamethods.
bool findMember(lua_State* L)
{
    if (!pushClassMetatable(L, kReceiver))
        return false;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        lua_pushvalue(L, kKey);
        lua_rawget(L, -2);
        if (!lua_isnil(L, -1))
            return true;
        lua_pop(L, 1);
        if (!stepToBase(L))
            return false;
    }
    return false;
}

/// Pushes the user datum's peer table, and answers whether it has one.
bool pushPeer(lua_State* L)
{
    lua_getfenv(L, kReceiver);
    return !lua_rawequal(L, -1, LUA_REGISTRYINDEX);
}

const Function* findAccessor(lua_State* L, const char* kind)
{
    return pushInheritedEntry(L, kReceiver, kind, kKey) ? toFunction(L, -1) : nullptr;
}

/// What comes before the members: a field of the peer, else a variable. Answers the number of results, or -1.
int findPeerFieldOrVariable(lua_State* L)
{
    const Box* box = toBox(L, kReceiver);
    if (box && box->hasHadPeer && pushPeer(L)) {
        lua_pushvalue(L, kKey);
        lua_gettable(L, -2);
        if (!lua_isnil(L, -1))
            return 1;
    }
    if (const Function* getter = box && box->type->hasVariables ? findAccessor(L, ".get") : nullptr) {
        lua_settop(L, kReceiver);
        return dispatch(L, *getter);
    }
    return -1;
}

/// The `__index` of metatables whose instances ask for peers and variables first. Its upvalue is the metatable that
/// holds it.
int index(lua_State* L)
{
    if (const int results = findPeerFieldOrVariable(L); results >= 0)
        return results;
    // The rest is the interpreter's walk up from that metatable's base.
    lua_settop(L, kKey);
    lua_gettable(L, lua_upvalueindex(1));
    return 1;
}

/// Sets the `__index` of the metatable at `metatable` to that function.
void indexThroughFunction(lua_State* L, int metatable)
{
    lua_pushliteral(L, "__index");
    lua_pushvalue(L, metatable);
    lua_pushcclosure(L, index, 1);
    lua_rawset(L, metatable);
}

// A form's functions have as upvalues the class's metatable, the form, and the name of their event; its `__index` has
// the class's `__index` after those.
constexpr int kClassMetatable = lua_upvalueindex(1);
constexpr int kForm = lua_upvalueindex(2);
constexpr int kEvent = lua_upvalueindex(3);
constexpr int kClassIndex = lua_upvalueindex(4);

void syncForm(lua_State* L, int metatable, int form);

/// The upvalues of the running form function, read from its slot; null where slots are not readable.
const stack::Slot* formUpvalues(lua_State* L)
{
    return stack::slotsAreReadable() ? stack::upvaluesOf(stack::base(L)[-1]) : nullptr;
}

/// Whether the class's metatable or its form, given as lua_topointer gives them, may have been written since the form
/// was last brought up to date.
[[gnu::always_inline]] inline bool mayHaveChanged(const void* metatable, const void* form)
{
    return !stack::writesAreSeen() || !(stack::isUnwritten(metatable) && stack::isUnwritten(form));
}

/// Brings the form up to date when the class's metatable or the form has been written since it last was, by any means.
[[gnu::always_inline]] inline void refreshForm(lua_State* L, const stack::Slot* upvalues)
{
    if (!upvalues || mayHaveChanged(upvalues[0].object, upvalues[1].object))
        syncForm(L, kClassMetatable, kForm);
}

/// The `__index` of a form: the peer, then what the object would find without one, through its class's `__index`.
int peeredIndex(lua_State* L)
{
    const stack::Slot* upvalues = formUpvalues(L);
    refreshForm(L, upvalues);
    if (const int results = findPeerFieldOrVariable(L); results >= 0)
        return results;
    lua_settop(L, kKey);
    // Most often the class's metatable is its own `__index`, and the interpreter walks on from there.
    if (upvalues ? upvalues[3].type == LUA_TTABLE && upvalues[3].object == upvalues[0].object
                 : lua_rawequal(L, kClassIndex, kClassMetatable)) {
        lua_gettable(L, kClassMetatable);
        return 1;
    }
    lua_pushvalue(L, kClassIndex);
    if (lua_isfunction(L, -1)) {
        lua_insert(L, kReceiver);
        lua_call(L, 2, 1);
        return 1;
    }
    lua_insert(L, kKey);
    lua_gettable(L, kKey);
    return 1;
}

int newIndex(lua_State* L);

/// What Lua does for an object whose metatable lacks the event, but for the name of the variable in the error.
int behaveWithout(lua_State* L, std::string_view event)
{
    if (event == "__tostring") {
        lua_pushfstring(L, "%s: %p", luaL_typename(L, 1), lua_topointer(L, 1));
        return 1;
    }
    // Of two operands, Lua names the second when the first is one that the operation takes.
    if (event == "__concat")
        return luaL_error(L, "attempt to concatenate a %s value", luaL_typename(L, lua_isstring(L, 1) ? 2 : 1));
    const char* typeName = luaL_typename(L, lua_isnumber(L, 1) ? 2 : 1);
    if (event == "__len")
        return luaL_error(L, "attempt to get length of a %s value", typeName);
    if (event == "__newindex")
        return luaL_error(L, "attempt to index a %s value", typeName);
    return luaL_error(L, "attempt to perform arithmetic on a %s value", typeName);
}

/// Pushes what Lua finds for the event in the metatable of the value at the index, or nil: for an object with fields of
/// its own, what its class's metatable holds.
void pushEventOf(lua_State* L, int value, int event)
{
    if (!lua_getmetatable(L, value)) {
        lua_pushnil(L);
        return;
    }
    pushRegistryEntry(L, kPeeredOrigins, -1);
    if (lua_isnil(L, -1))
        lua_pop(L, 1);
    else
        lua_replace(L, -2);
    lua_pushvalue(L, event);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

/// The events of operators of two operands, for which Lua takes the second operand's metamethod where the first has
/// none.
bool isOfTwoOperands(std::string_view event)
{
    return event == "__concat" || event == "__add" || event == "__sub" || event == "__mul" || event == "__div"
        || event == "__mod" || event == "__pow";
}

/// A form's stub of an event: does what Lua does with what the class's metatable holds for it now.
int forward(lua_State* L)
{
    refreshForm(L, formUpvalues(L));
    const std::string_view event = lua_tostring(L, kEvent);
    if (isOfTwoOperands(event)) {
        pushEventOf(L, 1, kEvent);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            pushEventOf(L, 2, kEvent);
        }
    } else {
        lua_pushvalue(L, kEvent);
        lua_rawget(L, kClassMetatable);
    }
    if (lua_tocfunction(L, -1) == newIndex) {
        lua_pop(L, 1);
        return newIndex(L);
    }
    if (lua_isnil(L, -1))
        return behaveWithout(L, event);
    // An assignment goes on into a `__newindex` that is not a function, as into a table.
    if (event == "__newindex" && !lua_isfunction(L, -1)) {
        if (!lua_istable(L, -1) && !luaL_getmetafield(L, -1, "__newindex"))
            return luaL_error(L, "attempt to index a %s value", luaL_typename(L, -1));
        lua_settop(L, kValue + 1);
        lua_replace(L, kReceiver);
        lua_settop(L, kValue);
        lua_settable(L, kReceiver);
        return 0;
    }
    if (!lua_isfunction(L, -1)) {
        // Raised here, the error tells the place of the operation, as Lua's own does.
        if (!luaL_getmetafield(L, -1, "__call"))
            return luaL_error(L, "attempt to call a %s value", luaL_typename(L, -1));
        lua_pop(L, 1);
    }
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

int call(lua_State* L);

/// What the `__call` of a form calls: what the class's metatable holds now, or, where Lua would not call that, the
/// error that Lua raises, at the place of the call.
int findCall(lua_State* L)
{
    refreshForm(L, formUpvalues(L));
    lua_pushliteral(L, "__call");
    lua_rawget(L, kClassMetatable);
    const bool isFunction = lua_isfunction(L, -1);
    if (isFunction && lua_tocfunction(L, -1) != call)
        return 1;
    luaL_where(L, 2);
    // What the binder's own `__call` says of an object, which it does not construct.
    lua_pushstring(L, isFunction ? "Attempt to call a non-callable object." : "attempt to call a userdata value");
    lua_concat(L, 2);
    return lua_error(L);
}

/// Lua makes a call of an object a call of its `__call`, which may then yield, as it could not with a C function in
/// between: so the `__call` of a form is a function of Lua that calls on in a tail call.
constexpr std::string_view kCallStub = "local find = ... return function(self, ...) return find()(self, ...) end";

/// A key that Lua reads from the metatable of the value itself, whatever its bases hold. Peered forms have their own
/// `__index`.
bool isMetamethod(lua_State* L, int key)
{
    if (lua_type(L, key) != LUA_TSTRING)
        return false;
    const std::string_view name = lua_tostring(L, key);
    return name.starts_with("__") && name != "__index";
}

/// Pushes the form's function of the event on top, with the upvalues that the form's functions read.
void pushFormFunction(lua_State* L, int metatable, int form, lua_CFunction function)
{
    const int event = lua_gettop(L);
    lua_pushvalue(L, metatable);
    lua_pushvalue(L, form);
    lua_pushvalue(L, event);
    const bool isIndex = function == peeredIndex;
    if (isIndex)
        lua_pushnil(L);
    lua_pushcclosure(L, function, isIndex ? 4 : 3);
}

/// Puts the form's function of the event on top into the form.
void addFormFunction(lua_State* L, int metatable, int form, lua_CFunction function)
{
    pushFormFunction(L, metatable, form, function);
    lua_rawset(L, form);
}

/// Pushes what the form holds of the event at `event` when the class's metatable holds the value at `value`.
void pushFormValue(lua_State* L, int metatable, int ownValues, int event, int value)
{
    lua_pushvalue(L, event);
    lua_rawget(L, ownValues);
    if (lua_isfunction(L, -1))
        return;
    lua_pop(L, 1);
    // Lua's getmetatable gives the metatable itself where it has no `__metatable`.
    const bool isItself = lua_isnil(L, value) && std::string_view(lua_tostring(L, event)) == "__metatable";
    lua_pushvalue(L, isItself ? metatable : value);
}

/// Moves what a script has put into the form under keys that are not its events into the class's metatable.
void moveOtherKeys(lua_State* L, int metatable, int form, int ownValues)
{
    for (lua_pushnil(L); lua_next(L, form); lua_pop(L, 1)) {
        lua_pushvalue(L, -2);
        lua_rawget(L, ownValues);
        const bool isEvent = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (isEvent)
            continue;
        lua_pushvalue(L, -2);
        lua_pushvalue(L, -2);
        lua_rawset(L, metatable);
        // A key that a traversal has passed may be cleared.
        lua_pushvalue(L, -2);
        lua_pushnil(L);
        lua_rawset(L, form);
    }
}

/// Makes the form hold what the class's metatable holds of the events that Lua reads from an object's own metatable,
/// and its own functions of the others. The form stands for the class's metatable: what a script has written into it
/// since, however, goes there, unless the class's metatable has had the same event written meanwhile.
void syncForm(lua_State* L, int metatable, int form)
{
    const LuaStackGuard guard(L);
    metatable = absolute(L, metatable);
    form = absolute(L, form);
    // Marked first, so that what is written into either from here on, finalizers' writes included, is seen at the next
    // refresh.
    const bool formWritten = !stack::writesAreSeen() || !stack::markUnwritten(lua_topointer(L, form));
    if (stack::writesAreSeen())
        stack::markUnwritten(lua_topointer(L, metatable));
    pushRegistryEntry(L, kFormStates, form);
    const int state = lua_gettop(L);
    lua_rawgeti(L, state, kOwnValues);
    const int ownValues = lua_gettop(L);
    if (formWritten)
        moveOtherKeys(L, metatable, form, ownValues);
    // Each value is read once, and what is written comes from it, so that a finalizer that runs while a table grows
    // leaves the three as the next refresh can tell.
    for (lua_pushnil(L); lua_next(L, ownValues); lua_settop(L, ownValues + 1)) {
        const int event = ownValues + 1;
        lua_pushvalue(L, event);
        lua_rawget(L, form);
        const int current = lua_gettop(L);
        lua_pushvalue(L, event);
        lua_rawget(L, state);
        const int synced = lua_gettop(L);
        pushFormValue(L, metatable, ownValues, event, synced);
        const bool writtenIntoForm = !lua_rawequal(L, current, -1);
        lua_pushvalue(L, event);
        lua_rawget(L, metatable);
        const int now = lua_gettop(L);
        if (writtenIntoForm && lua_rawequal(L, now, synced)) {
            lua_pushvalue(L, current);
            lua_replace(L, now);
            lua_pushvalue(L, event);
            lua_pushvalue(L, now);
            lua_rawset(L, metatable);
        }
        pushFormValue(L, metatable, ownValues, event, now);
        if (!lua_rawequal(L, current, -1)) {
            lua_pushvalue(L, event);
            lua_insert(L, -2);
            lua_rawset(L, form);
        }
        if (!lua_rawequal(L, synced, now)) {
            lua_pushvalue(L, event);
            lua_pushvalue(L, now);
            lua_rawset(L, state);
        }
    }
    lua_pushliteral(L, "__index");
    lua_rawget(L, ownValues);
    lua_pushliteral(L, "__index");
    lua_rawget(L, metatable);
    lua_setupvalue(L, -2, 4);
}

/// Pushes a table that holds what the table on top holds.
void pushCopy(lua_State* L, int table)
{
    table = absolute(L, table);
    lua_createtable(L, 1, 32);
    for (lua_pushnil(L); lua_next(L, table);) {
        lua_pushvalue(L, -2);
        lua_insert(L, -2);
        lua_rawset(L, -4);
    }
}

/// Pushes a link to the metatable at the index: a table whose `__index` is that metatable, and which shows it to
/// scripts in its place.
void pushLinkTo(lua_State* L, int metatable)
{
    metatable = absolute(L, metatable);
    lua_createtable(L, 0, 3);
    for (const char* key : {"__index", "__metatable"}) {
        lua_pushstring(L, key);
        lua_pushvalue(L, metatable);
        lua_rawset(L, -3);
    }
    // Writes of members that the table lacks go through the binder, which tells the metatable's form.
    luaL_getmetatable(L, kSharedMetamethods);
    pushRawField(L, -1, "__newindex");
    lua_setfield(L, -3, "__newindex");
    lua_pop(L, 1);
}

/// Pushes the metatable's form for user data with a peer: an `__index` that asks the peer first, and stubs of the
/// metamethods, so that what a script writes into the metatable, however it writes it, reaches such objects too. The
/// form shows the metatable to scripts as the object's.
void pushPeeredForm(lua_State* L, int metatable)
{
    pushRegistryEntry(L, kPeeredForms, metatable);
    if (!lua_isnil(L, -1))
        return syncForm(L, metatable, -1);
    lua_pop(L, 1);
    lua_createtable(L, 0, 32);
    const int form = lua_gettop(L);
    lua_pushliteral(L, "__index");
    addFormFunction(L, metatable, form, peeredIndex);
    for (const char* event : kForwarded) {
        lua_pushstring(L, event);
        addFormFunction(L, metatable, form, forward);
    }
    lua_pushliteral(L, "__call");
    luaL_loadbuffer(L, kCallStub.data(), kCallStub.size(), "=__call");
    lua_pushliteral(L, "__call");
    pushFormFunction(L, metatable, form, findCall);
    lua_remove(L, -2);
    lua_call(L, 1, 1);
    lua_rawset(L, form);
    for (const char* event : kMirrored) {
        lua_pushstring(L, event);
        lua_pushboolean(L, false);
        lua_rawset(L, form);
    }
    lua_pushliteral(L, "__metatable");
    lua_pushboolean(L, false);
    lua_rawset(L, form);
    // The state starts as though the class's metatable held what the form holds, so that the first sync takes all
    // from the metatable.
    pushCopy(L, form);
    pushCopy(L, form);
    lua_pushvalue(L, -2);
    lua_rawseti(L, -2, kOwnValues);
    pushLinkTo(L, metatable);
    lua_setmetatable(L, form);
    // Nothing from here to the sync runs the collector, whose finalizers could change the metatable or make a form of
    // it; the sync may, and they find this form then.
    pushRegistryEntry(L, kPeeredForms, metatable);
    if (!lua_isnil(L, -1)) {
        lua_replace(L, form);
        lua_settop(L, form);
        return syncForm(L, metatable, form);
    }
    lua_pop(L, 1);
    lua_pushvalue(L, form);
    storeRegistryEntry(L, kPeeredForms, metatable);
    storeRegistryEntry(L, kFormStates, form);
    lua_settop(L, form);
    lua_pushvalue(L, metatable);
    storeRegistryEntry(L, kPeeredOrigins, form);
    // tolua++ names a type, and knows its bases, by its metatable.
    lua_getfield(L, LUA_REGISTRYINDEX, "tolua_super");
    for (const int table : {LUA_REGISTRYINDEX, lua_gettop(L)}) {
        lua_pushvalue(L, form);
        lua_pushvalue(L, metatable);
        lua_rawget(L, table);
        lua_rawset(L, table);
    }
    lua_pop(L, 1);
    syncForm(L, metatable, form);
}

bool isClassTable(lua_State* L)
{
    pushRawField(L, kReceiver, ".isclass");
    return lua_toboolean(L, -1);
}

/// Keeps the function that an assignment displaces, for tolua.getcfunction. Only the first one is kept.
void backUpMember(lua_State* L)
{
    if (!findMember(L) || !lua_isfunction(L, -1))
        return;
    const int member = lua_gettop(L);
    lua_pushvalue(L, member - 1);
    pushSubtable(L, ".backup");
    lua_pushvalue(L, kKey);
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pushvalue(L, kKey);
        lua_pushvalue(L, member);
        lua_rawset(L, -4);
    }
}

void assignToTable(lua_State* L)
{
    const bool isClass = isClassTable(L);
    if (isClass)
        backUpMember(L);
    if (!isClass || !lua_getmetatable(L, kReceiver))
        lua_pushvalue(L, kReceiver);
    // What is put in a peered form belongs to the metatable that it stands for.
    pushRegistryEntry(L, kPeeredOrigins, -1);
    if (lua_isnil(L, -1))
        lua_pop(L, 1);
    lua_pushvalue(L, kKey);
    lua_pushvalue(L, kValue);
    lua_rawset(L, -3);
    memberChanged(L, -1, kKey);
}

void assignToPeer(lua_State* L)
{
    if (!pushPeer(L)) {
        notePeer(L, kReceiver);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfenv(L, kReceiver);
    }
    lua_pushvalue(L, kKey);
    lua_pushvalue(L, kValue);
    lua_settable(L, -3);
}

bool isReadOnly(lua_State* L)
{
    return pushInheritedEntry(L, kReceiver, ".get", kKey) && !pushInheritedEntry(L, kReceiver, ".set", kKey);
}

int newIndex(lua_State* L)
{
    lua_settop(L, kValue);
    const Box* box = toBox(L, kReceiver);
    if (const Function* setter = box && box->type->hasVariables ? findAccessor(L, ".set") : nullptr) {
        lua_settop(L, kValue);
        lua_remove(L, kKey);
        return dispatch(L, *setter);
    }
    if ((!box || box->type->hasVariables) && isReadOnly(L))
        return luaL_error(L, "variable '%s' is read-only", lua_tostring(L, kKey));
    if (box)
        assignToPeer(L);
    else if (lua_istable(L, kReceiver))
        assignToTable(L);
    return 0;
}

int call(lua_State* L)
{
    const int top = lua_gettop(L);
    if (lua_istable(L, kReceiver) && lua_getmetatable(L, kReceiver)) {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_rawget(L, -2);
        if (const Function* constructor = toFunction(L, -1)) {
            // A class's closure has the class table and its global after the function. It stays in the class table
            // meanwhile.
            const stack::Slot* classTables = constructor->owner && stack::slotsAreReadable()
                ? stack::upvaluesOf(stack::base(L)[lua_gettop(L) - 1]) + 1
                : nullptr;
            lua_settop(L, top);
            return dispatch(L, *constructor, classTables);
        }
    }
    return luaL_error(L, "Attempt to call a non-callable object.");
}

/// Two views of one record are equal, as two pushes of one object are.
int equal(lua_State* L)
{
    const Box* a = toBox(L, 1);
    const Box* b = toBox(L, 2);
    lua_pushboolean(L, a && b && a->type == b->type && a->target() && a->target() == b->target());
    return 1;
}

int finalize(lua_State* L)
{
    if (Box* box = toBox(L, 1); box && box->kind == Box::Kind::Value)
        destroyValue(*box);
    else if (box && box->kind == Box::Kind::Object)
        collectObjectBox(L);
    return 0;
}

/// Lua's getmetatable, but that an object with fields answers from its class's metatable as it is now, however it was
/// written, as an object without fields does; what was written into the object's own metatable goes there first. Its
/// upvalues are the table of forms' origins and the name of the event.
int getMetatable(lua_State* L)
{
    luaL_checkany(L, 1);
    if (!lua_getmetatable(L, 1)) {
        lua_pushnil(L);
        return 1;
    }
    if (lua_type(L, 1) == LUA_TUSERDATA) {
        lua_pushvalue(L, 2);
        lua_rawget(L, lua_upvalueindex(1));
        if (lua_istable(L, 3)) {
            if (mayHaveChanged(lua_topointer(L, 3), lua_topointer(L, 2)))
                syncForm(L, 3, 2);
            lua_replace(L, 2);
        }
        lua_settop(L, 2);
    }
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_rawget(L, 2);
    if (lua_isnil(L, -1))
        lua_pop(L, 1);
    return 1;
}

/// Takes the events of tolua++ that serve only operators out of the class metatable at the index.
void dropOperatorEventsOf(lua_State* L, int metatable)
{
    metatable = absolute(L, metatable);
    if (!lua_istable(L, metatable))
        return;
    pushRegistryEntry(L, kPeeredOrigins, metatable);
    const bool isForm = !lua_isnil(L, -1);
    lua_pop(L, 1);
    for (const char* event : isForm ? std::span<const char* const>() : std::span(kOperatorEvents)) {
        lua_pushstring(L, event);
        lua_pushnil(L);
        lua_rawset(L, metatable);
    }
}

} // namespace

void openMetamethods(lua_State* L)
{
    // Made once for all classes: Lua compares two values only when their `__eq` is the very same function.
    constexpr luaL_Reg kMetamethods[] = {
        {"__newindex", newIndex},
        {"__eq", equal},
        {"__gc", finalize},
        {},
    };
    const LuaStackGuard guard(L);
    for (const char* table : {kPeeredForms, kPeeredOrigins, kFormStates, kLinks}) {
        lua_newtable(L);
        lua_setfield(L, LUA_REGISTRYINDEX, table);
    }
    luaL_newmetatable(L, kSharedMetamethods);
    luaL_register(L, nullptr, kMetamethods);
    // `__call` keeps the key of the constructor, rather than make the string anew at every call.
    lua_pushliteral(L, ".call");
    lua_pushcclosure(L, call, 1);
    lua_setfield(L, -2, "__call");
    luaL_getmetatable(L, "tolua_commonclass");
    installMetamethods(L, false);
    setIndex(L, false);
    lua_getglobal(L, "getmetatable");
    if (lua_isfunction(L, -1)) {
        lua_getfield(L, LUA_REGISTRYINDEX, kPeeredOrigins);
        lua_pushliteral(L, "__metatable");
        lua_pushcclosure(L, getMetatable, 2);
        lua_setglobal(L, "getmetatable");
    }
}

void installMetamethods(lua_State* L, bool needsFinalizer)
{
    const int metatable = lua_gettop(L);
    luaL_getmetatable(L, kSharedMetamethods);
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
        if (!isMetamethod(L, -2))
            continue;
        lua_pushvalue(L, -2);
        if (!needsFinalizer && std::string_view(lua_tostring(L, -1)) == "__gc")
            lua_pushnil(L);
        else
            lua_pushvalue(L, -2);
        lua_rawset(L, metatable);
        memberChanged(L, metatable, -2);
    }
    lua_pop(L, 1);
}

void dropOperatorEvents(lua_State* L)
{
    const LuaStackGuard guard(L);
    luaL_getmetatable(L, "tolua_commonclass");
    dropOperatorEventsOf(L, -1);
    // tolua++ files there the metatable of each class, and its "const" form.
    lua_getfield(L, LUA_REGISTRYINDEX, "tolua_super");
    for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1))
        dropOperatorEventsOf(L, -2);
}

void setIndex(lua_State* L, bool throughFunction)
{
    if (throughFunction) {
        indexThroughFunction(L, lua_gettop(L));
    } else {
        lua_pushliteral(L, "__index");
        lua_pushvalue(L, -2);
        lua_rawset(L, -3);
    }
}

void memberChanged(lua_State* L, int table, int key)
{
    table = absolute(L, table);
    key = absolute(L, key);
    if (!isMetamethod(L, key))
        return;
    const LuaStackGuard guard(L);
    pushRegistryEntry(L, kPeeredForms, table);
    if (lua_istable(L, -1))
        syncForm(L, table, -1);
}

void notePeer(lua_State* L, int datum)
{
    toBox(L, datum)->hasHadPeer = true;
    const LuaStackGuard guard(L);
    datum = absolute(L, datum);
    if (!lua_getmetatable(L, datum))
        return;
    pushRegistryEntry(L, kPeeredOrigins, -1);
    if (!lua_isnil(L, -1))
        return syncForm(L, -1, -2);
    lua_pop(L, 1);
    lua_pushliteral(L, "__index");
    lua_rawget(L, -2);
    // A type with variables finds its members through a function that asks the peer first already.
    if (lua_tocfunction(L, -1) != index) {
        pushPeeredForm(L, lua_gettop(L) - 1);
        lua_setmetatable(L, datum);
    }
}

void linkToBase(lua_State* L)
{
    const int metatable = lua_gettop(L);
    if (!lua_getmetatable(L, metatable))
        return;
    // The "const" form of a class and its subclasses share the link to its metatable.
    pushRegistryEntry(L, kLinks, -1);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        pushLinkTo(L, -1);
        lua_pushvalue(L, -1);
        storeRegistryEntry(L, kLinks, -3);
    }
    lua_setmetatable(L, metatable);
    lua_pop(L, 1);
}

bool pushInheritedEntry(lua_State* L, int index, const char* subtable, int key)
{
    const int top = lua_gettop(L);
    key = absolute(L, key);
    if (!pushClassMetatable(L, index))
        return false;
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        pushRawField(L, -1, subtable);
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, key);
            lua_rawget(L, -2);
            if (!lua_isnil(L, -1)) {
                lua_replace(L, top + 1);
                lua_settop(L, top + 1);
                return true;
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        if (!stepToBase(L))
            break;
    }
    lua_settop(L, top);
    return false;
}

void pushSubtable(lua_State* L, const char* name)
{
    pushRawField(L, -1, name);
    if (lua_istable(L, -1))
        return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushstring(L, name);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    lua_pushstring(L, name);
    memberChanged(L, -3, -1);
    lua_pop(L, 1);
}

} // namespace curtain::binder
