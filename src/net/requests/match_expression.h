#pragma once

// Search conditions on the variables of rooms or users. The client only builds them; the server evaluates them.

#include "net/wire/tlx_array.h"

namespace curtain::net {

/// An operator that compares a variable with a value of the type `Operand`. `Type` is that type's number on the wire.
template <int Type, class Operand>
struct Matcher {
    using Value = Operand;
    static constexpr int type = Type;

    std::string symbol;
};

struct BoolMatch : Matcher<0, bool> {
    static BoolMatch boolMatchEquals() { return {{"=="}}; }
    static BoolMatch boolMatchNotEquals() { return {{"!="}}; }
};

struct NumberMatch : Matcher<1, double> {
    static NumberMatch numberMatchEquals() { return {{"=="}}; }
    static NumberMatch numberMatchNotEquals() { return {{"!="}}; }
    static NumberMatch numberMatchGreaterThan() { return {{">"}}; }
    static NumberMatch numberMatchGreaterThanOrEqualTo() { return {{">="}}; }
    static NumberMatch numberMatchLessThan() { return {{"<"}}; }
    static NumberMatch numberMatchLessThanOrEqualTo() { return {{"<="}}; }
};

struct StringMatch : Matcher<2, std::string> {
    static StringMatch stringMatchEquals() { return {{"=="}}; }
    static StringMatch stringMatchNotEquals() { return {{"!="}}; }
    static StringMatch stringMatchContains() { return {{"contains"}}; }
    static StringMatch stringMatchStartsWith() { return {{"startsWith"}}; }
    static StringMatch stringMatchEndsWith() { return {{"endsWith"}}; }
};

struct LogicOperator {
    static LogicOperator logicOperatorAnd() { return {"AND"}; }
    static LogicOperator logicOperatorOr() { return {"OR"}; }

    std::string id;
};

/// One comparison of a variable with a value.
struct MatchCondition {
    template <class Match>
    MatchCondition(std::string varName, Match match, typename Match::Value value)
        : varName(std::move(varName))
        , type(Match::type)
        , symbol(std::move(match.symbol))
        , value(std::move(value))
    {
    }

    std::string varName;
    int type;
    std::string symbol;
    TLXDataWrapper value;
};

/// A link in a chain of conditions. Copies mean the same link, and any link keeps its whole chain alive.
///
///     MatchExpression({"level", NumberMatch::numberMatchGreaterThan(), 5})
///         .andMatch({"mode", StringMatch::stringMatchEquals(), "duel"})
class MatchExpression {
public:
    explicit MatchExpression(MatchCondition condition);

    /// Each makes the condition the next link, in place of any earlier one, and answers that link.
    MatchExpression andMatch(MatchCondition condition);
    MatchExpression orMatch(MatchCondition condition);
    MatchExpression chain(LogicOperator logicOp, MatchCondition condition);

    const MatchCondition& condition() const { return link().condition; }
    /// What joins this link to the one before it.
    const std::optional<LogicOperator>& logicOp() const { return link().logicOp; }

    bool hasNext() const { return link().next.has_value(); }
    std::optional<MatchExpression> next() const { return follow(link().next); }
    std::optional<MatchExpression> parent() const { return follow(link().parent); }
    MatchExpression rewind() const { return *follow(0); }

    /// This link alone.
    std::string asString() const;
    TLXArray expressionAsTLXArray() const;

    /// The whole chain, from its first link.
    std::string description() const;
    TLXArray toTLXArray() const;

private:
    struct Link {
        MatchCondition condition;
        std::optional<LogicOperator> logicOp = {};
        std::optional<std::size_t> parent = {};
        std::optional<std::size_t> next = {};
    };

    const Link& link() const { return (*m_links)[m_position]; }
    std::optional<MatchExpression> follow(std::optional<std::size_t> position) const;

    std::shared_ptr<std::vector<Link>> m_links;
    std::size_t m_position = 0;
};

} // namespace curtain::net
