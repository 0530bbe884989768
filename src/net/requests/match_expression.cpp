/*
 * Builds chains of search conditions and turns them into text or arrays. The links of a chain sit
 * in one shared vector and refer to each other by position, so an expression is just that vector
 * and an index. `description` and `toTLXArray` start at position 0 and follow `next`.
 */
#include "net/requests/match_expression.h"

#include <fmt/core.h>

namespace curtain::net {

MatchExpression::MatchExpression(MatchCondition condition)
    : m_links(std::make_shared<std::vector<Link>>(1, Link{std::move(condition)}))
{
}

MatchExpression MatchExpression::andMatch(MatchCondition condition)
{
    return chain(LogicOperator::logicOperatorAnd(), std::move(condition));
}

MatchExpression MatchExpression::orMatch(MatchCondition condition)
{
    return chain(LogicOperator::logicOperatorOr(), std::move(condition));
}

// The size before the push is the new link's position. Chaining B and then C onto A stores them at
// 1 and 2 and leaves A's `next` at 2, so a walk from the start skips B. The push may reallocate,
// which invalidates references from `condition()` and `logicOp()`.
MatchExpression MatchExpression::chain(LogicOperator logicOp, MatchCondition condition)
{
    (*m_links)[m_position].next = m_links->size();
    m_links->push_back({std::move(condition), std::move(logicOp), m_position});
    return *next();
}

std::optional<MatchExpression> MatchExpression::follow(std::optional<std::size_t> position) const
{
    if (!position)
        return std::nullopt;
    MatchExpression other = *this;
    other.m_position = *position;
    return other;
}

std::string MatchExpression::asString() const
{
    const auto& [varName, type, symbol, value] = condition();
    // The leading space lets `description` join links without a separator.
    const std::string prefix = logicOp() ? " " + logicOp()->id + " " : "";
    const char* quote = type == StringMatch::type ? "'" : "";
    return fmt::format("{}({} {} {}{}{})", prefix, varName, symbol, quote, value.description(), quote);
}

TLXArray MatchExpression::expressionAsTLXArray() const
{
    const auto& [varName, type, symbol, value] = condition();
    // The first link has no operator; an empty wrapper keeps the array at five elements.
    const TLXDataWrapper joint = logicOp() ? TLXDataWrapper(logicOp()->id) : TLXDataWrapper();
    return TLXArray::of({joint, varName, TLXDataWrapper::ofByte(type), symbol, value});
}

std::string MatchExpression::description() const
{
    std::string text;
    for (std::optional current = rewind(); current; current = current->next())
        text += current->asString();
    return text;
}

TLXArray MatchExpression::toTLXArray() const
{
    TLXArray conditions;
    for (std::optional current = rewind(); current; current = current->next())
        conditions.addTLXArray(current->expressionAsTLXArray());
    return conditions;
}

} // namespace curtain::net
