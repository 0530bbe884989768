/*
 * Puts native classes, functions, variables and constants within reach of Lua scripts, on top of
 * tolua++. A Scope stands for the globals, a table among them or a class; it turns a signature and
 * its options into an Overload, files that in the Catalog under table, key and role, and gives Lua
 * one function per entry. openBinder has to run first, then addType for a base before its derived
 * types, and only then classScope for their members. Both metatables of a type, the plain and the
 * constant one, have to be kept in step.
 */
#include "script/binder/module.h"

#include "script/binder/catalog.h"
#include "script/binder/metamethods.h"
#include "script/binder/tolua_functions.h"

#include <tolua++.h>

#include <stdexcept>
#include <utility>

namespace curtain {

void ensure(bool condition, const char* complaint)
{
    if (!condition)
        throw std::invalid_argument(complaint);
}

namespace binder {

namespace {

using Kind = Option::Kind;

// Defaults belong to the last parameters: with five parameters and two defaults, values[0] goes to
// index 3 and values[1] to index 4. With more defaults than parameters the unsigned index wraps
// round, and at() throws std::out_of_range.
void applyDefaults(const Defaults& defaults, std::vector<Parameter>& parameters)
{
    for (unsigned i = 0; i < defaults.positions; ++i) {
        Parameter& parameter = parameters.at(parameters.size() - defaults.positions + i);
        parameter.optional = true;
        parameter.fallback = defaults.values[i];
        // Where leaving a pointer out means null, so does nil.
        parameter.nullable |= parameter.form == Form::Pointer || parameter.form == Form::Handler
            || (parameter.form == Form::Text && !parameter.fallback.text);
    }
}

// Bit n of the option's positions stands for argument n, counted from 1 as a script counts them. A
// Form::State parameter takes no number, since the short circuit skips the increment.
void applyToArguments(const Option& option, std::vector<Parameter>& parameters)
{
    unsigned position = 0;
    for (Parameter& parameter : parameters) {
        if (parameter.form == Form::State || (option.positions & (1u << ++position)) == 0)
            continue;
        // ScriptClass::field passes nullable<1> whatever the member's type is, so records have to
        // be left out here.
        parameter.nullable |= option.kind == Kind::Nullable && parameter.form != Form::Record;
        parameter.constant |= option.kind == Kind::Constant && parameter.type;
        parameter.functionOnly |= option.kind == Kind::FunctionOnly;
        parameter.echoed |= option.kind == Kind::Echoed && parameter.form == Form::Text;
    }
    // By now position is the number of script arguments. With two of them, bits 0 to 2 are
    // allowed, and a mask of 8 leaves 8 >> 3 = 1 and throws.
    if (option.positions >> (position + 1) != 0)
        throw std::logic_error("a binding names an argument that its function does not have");
}

Overload makeOverload(Overload::Receiver receiver, const Signature& signature, Options options, bool relaxed = false)
{
    // The parameters are copied, so the flags set below stay with this overload and do not reach
    // the signature.
    Overload overload{
        signature.invoke, {signature.parameters, signature.parameters + signature.count}, receiver, signature.result};
    overload.relaxed = overload.takesSurplus = relaxed;
    for (Parameter& parameter : overload.parameters)
        parameter.functionOnly = relaxed;
    for (const Option* option : options) {
        // For defaults, positions is a count from the end and not a bit mask, so they must not go
        // through applyToArguments.
        if (option->kind == Kind::Defaults)
            applyDefaults(static_cast<const Defaults&>(*option), overload.parameters);
        else
            applyToArguments(*option, overload.parameters);
        if (option->kind == Kind::NativeName)
            overload.nativeName = option->name;
        if (option->kind == Kind::ReportedName)
            overload.reportedName = option->name;
        // Bit 0 is self, which applyToArguments passes over because it starts at bit 1.
        overload.constantSelf |= option->kind == Kind::Constant && (option->positions & 1) != 0;
        // This can only take the permission away: surplus arguments are accepted when the scope is
        // relaxed and no option is NoSurplus.
        overload.takesSurplus &= option->kind != Kind::NoSurplus;
        overload.chained |= option->kind == Kind::Chained;
        overload.resultIsView |= option->kind == Kind::View;
        overload.resultIsOwned |= option->kind == Kind::Owned;
    }
    return overload;
}

// A value is destroyed in place, and other boxes that are not objects raise a script error. For an
// engine object, release() runs only if takeScriptReference answers true; otherwise the call does
// nothing and reports nothing.
int deleteSelf(Call& call)
{
    Box& box = *toBox(call.L, 1);
    if (box.kind != Box::Kind::Object) {
        ensure(box.kind == Box::Kind::Value, "the value belongs to something else.");
        destroyValue(box);
    } else if (takeScriptReference(box)) {
        static_cast<CCObject*>(call.self)->release();
    }
    return 0;
}

bool isBound(lua_State* L, const ScriptType& type)
{
    const LuaStackGuard guard(L);
    pushMetatable(L, type);
    // The result is worked out before the guard's destructor restores the stack.
    return lua_istable(L, -1);
}

/// Pops the value on top into the table below it, past the table's own metamethods.
void setRawField(lua_State* L, const char* key)
{
    // lua_rawset wants the key below the value and pops both, hence the insert, and the second
    // push of the key for memberChanged. The table is on top again at the end.
    lua_pushstring(L, key);
    lua_insert(L, -2);
    lua_rawset(L, -3);
    lua_pushstring(L, key);
    memberChanged(L, -2, -1);
    lua_pop(L, 1);
}

} // namespace

// The retain comes first in both cases. An owned result keeps it and counts it in the box, for the
// script to give back; any other hands it to the autorelease pool, so the object lives at least
// until the pool drains. Without a box the count is left alone.
int pushHeldObject(Call& call, CCObject* object, const ScriptType& declared)
{
    if (Box* box = toluafix_push_object(call.L, object, declared)) {
        object->retain();
        if (call.overload->resultIsOwned)
            ++box->references;
        else
            object->autorelease();
        if (call.overload->resultIsCollectable)
            setCollectable(call.L, -1, true);
    }
    return 1;
}

void openBinder(lua_State* L)
{
    // This sets up the registry tables that tolua_usertype and tolua_cclass need in
    // Scope::addType.
    tolua_open(L);
    openBoxTables(L);
    openMetamethods(L);
    openToluaFunctions(L);
}

void closeBinder(lua_State* L)
{
    dropOperatorEvents(L);
}

// The catalog and the table name are kept as pointers and must outlive the scope and its copies. A
// null table means the globals, a null type means that this is no class.
Scope::Scope(lua_State* L, Catalog& catalog, const char* table, ScriptType* type)
    : m_state(L)
    , m_catalog(&catalog)
    , m_table(table)
    , m_type(type)
{
}

void Scope::addFunction(const char* name, Overload::Receiver receiver, const Signature& signature, Options options)
{
    Overload overload = makeOverload(receiver, signature, options, m_relaxed);
    if (overload.chained)
        overload.result = m_type;
    // Without a self there is no self error, and the native name is that of the argument error.
    const char* reported = receiver == Overload::Receiver::None && overload.nativeName ? overload.nativeName : name;
    add(name, reported, Function::Role::Function, std::move(overload));
}

void Scope::addConstructor(const Signature& signature, Options options)
{
    // The relaxed setting is not passed on here, nor in addAccessor; it affects what goes through
    // addFunction, `delete` included.
    Overload overload = makeOverload(Overload::Receiver::ClassTable, signature, options);
    overload.resultIsOwned = true;
    add("new", "new", Function::Role::Function, overload);
    // Set only after `new` has been added with its own copy, so objects from `new` are not marked
    // collectable while those from the other two keys are.
    overload.resultIsCollectable = true;
    for (const char* key : {"new_local", ".call"})
        add(key, "new", Function::Role::Function, overload);

    // An engine object that a script leaves to the collector needs one. A record has had it from the start.
    if (!m_type->holds)
        return;
    const LuaStackGuard guard(m_state);
    for (const bool constant : {false, true}) {
        pushMetatable(m_state, *m_type, constant);
        // This leaves `__index` alone, so the choice made by setIndex survives.
        installMetamethods(m_state, true);
    }
}

void Scope::addDestructor()
{
    addFunction("delete", Overload::Receiver::Self, {deleteSelf}, {});
}

void Scope::addAccessor(const char* name, Function::Role role, const Signature& signature, Options options)
{
    noteVariables();
    add(name, name, role, makeOverload(Overload::Receiver::Self, signature, options));
}

void Scope::addConstant(const char* name, double value)
{
    m_catalog->constants[{m_table ? m_table : "", name}] = value;
    const LuaStackGuard guard(m_state);
    pushTable();
    lua_pushnumber(m_state, value);
    setRawField(m_state, name);
}

void Scope::addText(const char* name, const char* text)
{
    noteVariables();
    m_catalog->constants[{m_table, name}] = text;
    const LuaStackGuard guard(m_state);
    pushTable();
    lua_pushstring(m_state, text);
    setRawField(m_state, name);
    // An entry among the getters, with none among the setters, is what makes a name read-only.
    pushSubtable(m_state, ".get");
    lua_pushboolean(m_state, true);
    setRawField(m_state, name);
}

void Scope::addType(ScriptType& type, const std::type_info& native, const char* className)
{
    lua_State* L = m_state;
    if (isBound(L, type) || (type.base && !isBound(L, *type.base)))
        throw std::logic_error(std::string(type.name) + " is bound twice, or before its base");
    // Instances must also find the variables of their bases, and setIndex below goes by this flag.
    type.hasVariables |= type.base && type.base->hasVariables;
    toluafix_register_type_name(native, type);

    // tolua++ makes the two metatables and chains them to the base's. The table that it files them in is dropped:
    // scripts get a proxy instead, so that assignments to a class can be seen.
    const LuaStackGuard guard(L);
    tolua_usertype(L, type.name);
    lua_newtable(L);
    tolua_cclass(L, type.name, type.name, type.base ? type.base->name : "", nullptr);
    for (const bool constant : {false, true}) {
        luaL_getmetatable(L, (std::string(constant ? "const " : "") + type.name).c_str());
        installMetamethods(L, type.destroy != nullptr);
        setIndex(L, type.hasVariables);
        linkToBase(L);
        // The metatable is stored here for pushMetatable, on which isBound and the member
        // functions depend.
        storeMetatable(L, type, constant);
    }
    if (!className)
        return;

    m_catalog->classes[{m_table ? m_table : "", className}] = &type;
    pushTable();
    lua_createtable(L, 0, 1);
    lua_pushboolean(L, true);
    setRawField(L, ".isclass");
    pushMetatable(L, type);
    lua_setmetatable(L, -2);
    // One copy is for storeClassGlobal; the other stays above the scope's table, where setRawField
    // expects it.
    lua_pushvalue(L, -1);
    storeClassGlobal(L, type);
    setRawField(L, className);
}

void Scope::noteVariables()
{
    // The exchange makes the switch to the `__index` function happen once per type; later
    // accessors return here, as do types that took the flag over from their base.
    if (std::exchange(m_type->hasVariables, true))
        return;
    const LuaStackGuard guard(m_state);
    for (const bool constant : {false, true}) {
        pushMetatable(m_state, *m_type, constant);
        setIndex(m_state, true);
        lua_pop(m_state, 1);
    }
}

Scope Scope::classScope(ScriptType& type) const
{
    if (!isBound(m_state, type))
        throw std::logic_error("a binding extends a class that has not been bound");
    // Members are filed under the type's name, which differs from the class table's name when
    // Module::type was given a typeName. The new scope starts out not relaxed.
    return {m_state, *m_catalog, type.name, &type};
}

Scope Scope::tableScope(const char* name) const
{
    return {m_state, *m_catalog, name, nullptr};
}

// For a named table the globals stay on the stack below it, so callers need a LuaStackGuard.
void Scope::pushTable() const
{
    if (m_type)
        return pushMetatable(m_state, *m_type);
    lua_pushvalue(m_state, LUA_GLOBALSINDEX);
    if (m_table)
        pushSubtable(m_state, m_table);
}

// The first call for a key and role fixes name and owner and puts the function into Lua. A second
// constructor line, say, finds `new` with its name set, appends its overload and returns early,
// which works because the pushed function goes by the catalog entry. The name must therefore not
// be null.
void Scope::add(const char* key, const char* name, Function::Role role, Overload overload)
{
    Function& function = m_catalog->functions[{{m_table ? m_table : "", key}, role}];
    const bool isNew = !function.name;
    if (isNew) {
        function.name = name;
        function.owner = m_type;
        function.role = role;
    }
    function.overloads.emplace_back(std::move(overload)).summarize();
    function.summarize();
    if (!isNew)
        return;

    const LuaStackGuard guard(m_state);
    pushTable();
    if (role != Function::Role::Function)
        pushSubtable(m_state, role == Function::Role::Getter ? ".get" : ".set");
    pushFunction(m_state, function);
    setRawField(m_state, key);
}

} // namespace binder

} // namespace curtain
