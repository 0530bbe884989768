/*
 * Gives Lua scripts SQLite databases and statements as user data, whose methods check self, make
 * the SQLite call and push what it answers. Each database heads a linked list of its open
 * statements, so closing it finalises them first, while a statement refers to its database through
 * its environment table. Row functions are put together at compile time from a cell function, a
 * row shape and, for iterators, what happens after the last row. `prepare`, the query loops and
 * `exec` all compile through pushStatement.
 */
#include "script/modules/sqlite.h"

#include "script/modules/module_tools.h"

#include <sqlite3.h>

#include <memory>

namespace curtain {

namespace {

// A script can close a database or finalise a statement at any time, even from inside a row callback. So handles are
// looked up afresh after every call into a script.

struct Database {
    static constexpr const char* kName = "lsqlite3.database";

    bool isOpen() const { return handle != nullptr; }

    /// Finalises the statements too, so that no lock on the file waits for the collector.
    int close();

    sqlite3* handle;
    // Only the head of the list, null when no statement is open. Lua owns the memory of the
    // statements.
    struct Statement* statements;
};

/// Its environment table keeps the database from being collected.
struct Statement {
    static constexpr const char* kName = "lsqlite3.statement";

    bool isOpen() const { return handle != nullptr; }

    // Goes in at the front. With A in the list, attaching B gives B, then A, and `A.link` becomes
    // `&B.next`.
    void attach(Database& owner)
    {
        link = &owner.statements;
        next = std::exchange(owner.statements, this);
        if (next)
            next->link = &next;
    }

    // Leaves the list, then finalises. A second call does nothing, so `finalize`, `__gc` and the
    // database's own close may all reach the same statement.
    int close()
    {
        if (!handle)
            return SQLITE_OK;
        *link = next;
        if (next)
            next->link = link;
        // SQLite answers the error of the last step here, or SQLITE_OK if that went well.
        // `runStatement` relies on it.
        return sqlite3_finalize(std::exchange(handle, nullptr));
    }

    sqlite3_stmt* handle;
    // The database's list of open statements: the next one, and the pointer that leads to this one.
    Statement* next;
    Statement** link;
};

int Database::close()
{
    // Each close takes the head off the list, so the loop ends with an empty one.
    while (statements)
        statements->close();
    // SQLite ignores a null handle, so closing twice answers SQLITE_OK.
    return sqlite3_close_v2(std::exchange(handle, nullptr));
}

// Raises a Lua error unless the first argument is a T. A closed one passes, which `close`,
// `isOpen` and the collector need.
template <class T>
T& checkValue(lua_State* L)
{
    return *static_cast<T*>(luaL_checkudata(L, 1, T::kName));
}

/// The handle of self, which must still be open.
template <class T>
auto* checkHandle(lua_State* L)
{
    const T& self = checkValue<T>(L);
    luaL_argcheck(L, self.isOpen(), 1, "attempt to use a closed database or statement");
    return self.handle;
}

// Also serves as `__gc`. Either order of collection works: a statement that its database closed
// has a null handle, and one collected first has already left the list.
template <class T>
int close(lua_State* L)
{
    return pushAll(L, checkValue<T>(L).close());
}

template <class T>
int isOpen(lua_State* L)
{
    return pushAll(L, checkValue<T>(L).isOpen());
}

/// A method that is one call of SQLite on the handle of self.
template <class T, auto kFunction>
int forward(lua_State* L)
{
    return pushAll(L, kFunction(checkHandle<T>(L)));
}

// Rows

using Cell = void (*)(lua_State* L, sqlite3_stmt* statement, int column);

void pushName(lua_State* L, sqlite3_stmt* statement, int column)
{
    lua_pushstring(L, sqlite3_column_name(statement, column));
}

// Numbers become text too, and NULL becomes nil. The type is asked first, because SQLite leaves it
// undefined once a value has been converted.
void pushText(lua_State* L, sqlite3_stmt* statement, int column)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return lua_pushnil(L);
    // The bytes must be fetched before their count, since fetching may convert the value and
    // change its length. The count keeps zero bytes inside a blob.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    push(L, std::string_view(bytes, sqlite3_column_bytes(statement, column)));
}

// Numbers reach Lua as doubles, so integers are exact up to 2^53: 9007199254740993 arrives as
// 9007199254740992.
void pushValue(lua_State* L, sqlite3_stmt* statement, int column)
{
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        lua_pushnumber(L, sqlite3_column_double(statement, column));
    else
        pushText(L, statement, column);
}

/// Pushes the current row, and answers how many values that made.
using RowShape = int (*)(lua_State* L, sqlite3_stmt* statement);

// Column 0 goes to index 1. A NULL leaves a hole, so the length of the table is no reliable column
// count.
template <Cell kCell>
int asList(lua_State* L, sqlite3_stmt* statement)
{
    lua_newtable(L);
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        kCell(L, statement, column);
        lua_rawseti(L, -2, column + 1);
    }
    return 1;
}

// Of two columns with the same name the later one wins: `SELECT 1 AS a, 2 AS a` gives `{a = 2}`. A
// NULL column has no field.
int asNamedValues(lua_State* L, sqlite3_stmt* statement)
{
    lua_newtable(L);
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        pushName(L, statement, column);
        pushValue(L, statement, column);
        lua_rawset(L, -3);
    }
    return 1;
}

int asLooseValues(lua_State* L, sqlite3_stmt* statement)
{
    const int count = sqlite3_column_count(statement);
    // Lua promises a C function only 20 free slots, and a row may have more columns than that.
    luaL_checkstack(L, count, "too many columns");
    for (int column = 0; column < count; ++column)
        pushValue(L, statement, column);
    return count;
}

template <RowShape kShape>
int getRow(lua_State* L)
{
    return kShape(L, checkHandle<Statement>(L));
}

/// Columns count from 0.
template <Cell kCell>
int getCell(lua_State* L)
{
    sqlite3_stmt* statement = checkHandle<Statement>(L);
    const int column = checkInteger(L, 2);
    luaL_argcheck(L, column >= 0 && column < sqlite3_column_count(statement), 2, "index out of range");
    kCell(L, statement, column);
    return 1;
}

/// What becomes of a statement after its last row.
enum class AtEnd { Reset, Finalize };

// The step of a generic `for`: Lua passes the statement as the first argument each time, and
// answering no value ends the loop.
template <RowShape kShape, AtEnd kAtEnd>
int nextRow(lua_State* L)
{
    sqlite3_stmt* statement = checkHandle<Statement>(L);
    const int status = sqlite3_step(statement);
    if (status == SQLITE_ROW)
        return kShape(L, statement);

    // Copied before the statement is reset or closed, since the text belongs to the connection and
    // later calls may replace it.
    const std::string message = sqlite3_errmsg(sqlite3_db_handle(statement));
    kAtEnd == AtEnd::Reset ? sqlite3_reset(statement) : checkValue<Statement>(L).close();
    // The message is passed as an argument, because a percent sign in it would otherwise be read
    // as a format.
    return status == SQLITE_DONE ? 0 : luaL_error(L, "%s", message.c_str());
}

// Answers the function and the state that a generic `for` wants. The statement isn't reset first,
// so the loop goes on from where it stands.
template <RowShape kShape>
int iterateStatement(lua_State* L)
{
    checkHandle<Statement>(L);
    lua_pushcfunction(L, (nextRow<kShape, AtEnd::Reset>));
    lua_pushvalue(L, 1);
    return 2;
}

// Parameters, which count from 1

int bindValue(lua_State* L, sqlite3_stmt* statement, int parameter, int index)
{
    switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
        return sqlite3_bind_null(statement, parameter);
    case LUA_TBOOLEAN:
        return sqlite3_bind_int(statement, parameter, lua_toboolean(L, index));
    case LUA_TNUMBER: {
        const double number = lua_tonumber(L, index);
        const auto whole = saturate<sqlite3_int64>(number);
        // Whole numbers are bound as integers: 3 goes in as 3 and not as 3.0. 2.5 and 1e300 equal
        // no 64-bit integer and stay doubles.
        return static_cast<double>(whole) == number ? sqlite3_bind_int64(statement, parameter, whole)
                                                    : sqlite3_bind_double(statement, parameter, number);
    }
    case LUA_TSTRING: {
        const std::string_view text = checkText(L, index);
        // SQLITE_TRANSIENT makes SQLite copy the bytes, as Lua may collect the string before the
        // statement runs.
        return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    default:
        return luaL_error(L, "cannot bind a %s to parameter %d", luaL_typename(L, index), parameter);
    }
}

// A missing value binds NULL. SQLite checks the number itself: with two parameters, 0 or 3 answers
// RANGE and raises nothing.
int bind(lua_State* L)
{
    sqlite3_stmt* statement = checkHandle<Statement>(L);
    return pushAll(L, bindValue(L, statement, checkInteger(L, 2), 3));
}

// Needed beside `bind`, which binds every string as text: SQLite never finds a blob equal to a
// text.
int bindBlob(lua_State* L)
{
    const std::string_view blob = checkText(L, 3);
    sqlite3_stmt* statement = checkHandle<Statement>(L);
    return pushAll(L, sqlite3_bind_blob64(statement, checkInteger(L, 2), blob.data(), blob.size(), SQLITE_TRANSIENT));
}

int bindValues(lua_State* L)
{
    sqlite3_stmt* statement = checkHandle<Statement>(L);
    const int count = sqlite3_bind_parameter_count(statement);
    // Self takes one place on the stack, so two parameters need a top of 3. A nil that is passed
    // counts as a value.
    if (lua_gettop(L) - 1 != count)
        return luaL_error(L, "%d values given for %d parameters", lua_gettop(L) - 1, count);
    int status = SQLITE_OK;
    for (int parameter = 1; parameter <= count && status == SQLITE_OK; ++parameter)
        status = bindValue(L, statement, parameter, parameter + 1);
    return pushAll(L, status);
}

/// ":name", "$name" and "@name" take the table's field `name`, and "?" the element at its position.
int bindNames(lua_State* L)
{
    const int count = sqlite3_bind_parameter_count(checkHandle<Statement>(L));
    luaL_checktype(L, 2, LUA_TTABLE);
    int status = SQLITE_OK;
    for (int parameter = 1; parameter <= count && status == SQLITE_OK; ++parameter, lua_pop(L, 1)) {
        // The handle is looked up in each round and again before binding, because reading a field
        // can run an `__index` metamethod that finalises the statement.
        const char* name = sqlite3_bind_parameter_name(checkHandle<Statement>(L), parameter);
        // SQLite has no name for a plain "?", and "?5" is named with its mark. In `VALUES (:a, ?)`
        // the first takes `t.a` and the second `t[2]`.
        if (name && name[0] != '?')
            lua_getfield(L, 2, name + 1);
        else
            lua_rawgeti(L, 2, parameter);
        status = bindValue(L, checkHandle<Statement>(L), parameter, -1);
    }
    return pushAll(L, status);
}

// Databases

struct Prepared {
    // Lies in Lua's memory, so the user data must stay on the stack while this is used.
    Statement& statement;
    int status;
};

/// Pushes the first statement of the SQL, compiled for self, and leaves the rest in `sql`. The statement is closed from
/// the start after a failure, and when there was only space or a comment.
Prepared pushStatement(lua_State* L, const char*& sql)
{
    // The user data and its environment are made before compiling, so a Lua memory error there
    // cannot leak a compiled statement.
    Statement& statement = pushUserData<Statement>(L);
    lua_createtable(L, 1, 0);
    lua_pushvalue(L, 1);
    lua_rawseti(L, -2, 1);
    lua_setfenv(L, -2);
    const int status = sqlite3_prepare_v2(checkHandle<Database>(L), sql, -1, &statement.handle, &sql);
    // SQL without a statement compiles to SQLITE_OK and no handle. It must stay out of the list,
    // since its close returns before unlinking.
    if (statement.isOpen())
        statement.attach(checkValue<Database>(L));
    return {statement, status};
}

/// The statement and the SQL after it, or nil and a result code.
int prepare(lua_State* L)
{
    const char* sql = luaL_checkstring(L, 2);
    const int status = pushStatement(L, sql).status;
    if (status == SQLITE_OK)
        return 1 + pushAll(L, sql);
    // Lua takes the results from the top of the stack, so the closed statement below them is not
    // returned.
    lua_pushnil(L);
    return 1 + pushAll(L, status);
}

// Runs the first statement of the SQL and ignores the rest. After a `break` the statement stays
// open until it is collected or the database is closed.
template <RowShape kShape>
int iterateQuery(lua_State* L)
{
    const char* sql = luaL_checkstring(L, 2);
    lua_pushcfunction(L, (nextRow<kShape, AtEnd::Finalize>));
    if (pushStatement(L, sql).status != SQLITE_OK)
        return luaL_error(L, "%s", sqlite3_errmsg(checkHandle<Database>(L)));
    return 2;
}

/// Calls `callback(context, count, texts, names)` of `exec`, which answers 0 to go on.
bool reportRow(lua_State* L, sqlite3_stmt* statement)
{
    const LuaStackGuard guard(L);
    lua_pushvalue(L, 3);
    lua_pushvalue(L, 4);
    push(L, sqlite3_column_count(statement));
    // The callback gets every value as text or nil: 42 arrives as "42".
    asList<pushText>(L, statement);
    asList<pushName>(L, statement);
    lua_call(L, 4, 1);
    // No answer counts as 0, so a callback that returns nothing goes on, and one that returns 1
    // stops.
    return lua_tonumber(L, -1) == 0;
}

int runStatement(lua_State* L, Statement& statement)
{
    // It is closed even when the callback raises an error.
    const std::unique_ptr<Statement, void (*)(Statement*)> closer(&statement, [](Statement* open) { open->close(); });
    while (statement.isOpen() && sqlite3_step(statement.handle) == SQLITE_ROW) {
        // Whether the statement is still open is asked after the callback, which may have closed
        // the database. That too ends in SQLITE_ABORT.
        if (!lua_isnil(L, 3) && (!reportRow(L, statement.handle) || !statement.isOpen()))
            return SQLITE_ABORT;
    }
    // Gives the failing step's code, or SQLITE_OK. The closer then finds nothing left to do.
    return statement.close();
}

/// `exec(sql, callback, context)` runs statements until one fails, and answers a result code.
int exec(lua_State* L)
{
    checkHandle<Database>(L);
    const char* sql = luaL_checkstring(L, 2);
    // Fixes the callback at 3 and the context at 4, nil when missing, so that each statement lands
    // above them.
    lua_settop(L, 4);
    if (!lua_isnil(L, 3))
        luaL_checktype(L, 3, LUA_TFUNCTION);
    int status = SQLITE_OK;
    // `sql` moves through the string at index 2, which must stay on the stack. The pop drops the
    // statement of each round, also after a failure.
    for (; *sql && status == SQLITE_OK; lua_pop(L, 1)) {
        const Prepared prepared = pushStatement(L, sql);
        status = prepared.status == SQLITE_OK ? runStatement(L, prepared.statement) : prepared.status;
    }
    return pushAll(L, status);
}

/// The database, or nil, a result code and its text.
int openPath(lua_State* L, const char* path)
{
    Database& database = pushUserData<Database>(L);
    const int status = sqlite3_open(path, &database.handle);
    if (status == SQLITE_OK)
        return 1;
    // SQLite usually makes a handle even when opening fails, and it has to be released. The text
    // therefore comes from the code and not from the handle.
    database.close();
    lua_pushnil(L);
    return 1 + pushAll(L, status, sqlite3_errstr(status));
}

constexpr luaL_Reg kStatementMethods[] = {
    {"bind", bind},
    {"bind_blob", bindBlob},
    {"bind_values", bindValues},
    {"bind_names", bindNames},
    {"bind_parameter_count", forward<Statement, sqlite3_bind_parameter_count>},
    {"step", forward<Statement, sqlite3_step>},
    {"reset", forward<Statement, sqlite3_reset>},
    {"columns", forward<Statement, sqlite3_column_count>},
    {"get_name", getCell<pushName>},
    {"get_value", getCell<pushValue>},
    {"get_names", getRow<asList<pushName>>},
    {"get_values", getRow<asList<pushValue>>},
    {"get_named_values", getRow<asNamedValues>},
    {"get_uvalues", getRow<asLooseValues>},
    {"rows", iterateStatement<asList<pushValue>>},
    {"nrows", iterateStatement<asNamedValues>},
    {"urows", iterateStatement<asLooseValues>},
    {"isopen", isOpen<Statement>},
    {"finalize", close<Statement>},
    {"__gc", close<Statement>},
    {},
};

constexpr luaL_Reg kDatabaseMethods[] = {
    {"exec", exec},
    {"execute", exec},
    {"prepare", prepare},
    {"rows", iterateQuery<asList<pushValue>>},
    {"nrows", iterateQuery<asNamedValues>},
    {"urows", iterateQuery<asLooseValues>},
    {"changes", forward<Database, sqlite3_changes>},
    {"total_changes", forward<Database, sqlite3_total_changes>},
    {"last_insert_rowid", forward<Database, sqlite3_last_insert_rowid>},
    {"errcode", forward<Database, sqlite3_errcode>},
    {"error_code", forward<Database, sqlite3_errcode>},
    {"errmsg", forward<Database, sqlite3_errmsg>},
    {"error_message", forward<Database, sqlite3_errmsg>},
    {"isopen", isOpen<Database>},
    {"close", close<Database>},
    {"__gc", close<Database>},
    {},
};

// Lambdas without captures turn into the plain function pointers that Lua wants.
constexpr luaL_Reg kFunctions[] = {
    {"open", [](lua_State* L) { return openPath(L, luaL_checkstring(L, 1)); }},
    {"open_memory", [](lua_State* L) { return openPath(L, ":memory:"); }},
    {"version", [](lua_State* L) { return pushAll(L, sqlite3_libversion()); }},
    {},
};

constexpr std::pair<const char*, int> kResultCodes[] = {
    {"OK", SQLITE_OK},
    {"ERROR", SQLITE_ERROR},
    {"INTERNAL", SQLITE_INTERNAL},
    {"PERM", SQLITE_PERM},
    {"ABORT", SQLITE_ABORT},
    {"BUSY", SQLITE_BUSY},
    {"LOCKED", SQLITE_LOCKED},
    {"NOMEM", SQLITE_NOMEM},
    {"READONLY", SQLITE_READONLY},
    {"INTERRUPT", SQLITE_INTERRUPT},
    {"IOERR", SQLITE_IOERR},
    {"CORRUPT", SQLITE_CORRUPT},
    {"NOTFOUND", SQLITE_NOTFOUND},
    {"FULL", SQLITE_FULL},
    {"CANTOPEN", SQLITE_CANTOPEN},
    {"PROTOCOL", SQLITE_PROTOCOL},
    {"EMPTY", SQLITE_EMPTY},
    {"SCHEMA", SQLITE_SCHEMA},
    {"TOOBIG", SQLITE_TOOBIG},
    {"CONSTRAINT", SQLITE_CONSTRAINT},
    {"MISMATCH", SQLITE_MISMATCH},
    {"MISUSE", SQLITE_MISUSE},
    {"NOLFS", SQLITE_NOLFS},
    {"AUTH", SQLITE_AUTH},
    {"FORMAT", SQLITE_FORMAT},
    {"RANGE", SQLITE_RANGE},
    {"NOTADB", SQLITE_NOTADB},
    {"ROW", SQLITE_ROW},
    {"DONE", SQLITE_DONE},
};

} // namespace

int luaopen_lsqlite3(lua_State* L)
{
    registerMethods(L, Database::kName, kDatabaseMethods);
    registerMethods(L, Statement::kName, kStatementMethods);
    // Scripts also know the module as the global `sqlite3`.
    luaL_register(L, "sqlite3", kFunctions);
    // The module table is still on top of the stack, so the codes become fields such as
    // `sqlite3.BUSY`.
    for (const auto& [name, code] : kResultCodes) {
        push(L, code);
        lua_setfield(L, -2, name);
    }
    return 1;
}

} // namespace curtain
