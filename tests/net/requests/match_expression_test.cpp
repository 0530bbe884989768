#include "net/requests/match_expression.h"
#include "support/net/client_checks.h"
#include "support/net/wire_values.h"

#include <gtest/gtest.h>

namespace curtain::test {
namespace {

using namespace net;

TEST(MatchExpression, ItsLastLinkStandsForTheWholeChain)
{
    const MatchExpression last = MatchExpression({"level", NumberMatch::numberMatchGreaterThan(), 5})
                                     .andMatch({"mode", StringMatch::stringMatchEquals(), "duel"})
                                     .orMatch({"open", BoolMatch::boolMatchNotEquals(), true});
    EXPECT_EQ(last.description(), "(level > 5) AND (mode == 'duel') OR (open != 1)");
    EXPECT_EQ(last.toTLXArray(),
              wireArray(wireArray(kWireNull, "level", wireByte(1), ">", 5.0),
                        wireArray("AND", "mode", wireByte(2), "==", "duel"),
                        wireArray("OR", "open", wireByte(0), "!=", true)));
}

TEST(MatchExpression, ChainingTwiceFromOneLinkKeepsTheSecond)
{
    MatchExpression first({"a", NumberMatch::numberMatchLessThanOrEqualTo(), 1.5});
    const MatchExpression dropped = first.andMatch({"b", StringMatch::stringMatchContains(), "x"});
    first.orMatch({"c", StringMatch::stringMatchEndsWith(), "y"});
    EXPECT_EQ(first.description(), "(a <= 1.5) OR (c endsWith 'y')");
    EXPECT_EQ(dropped.asString(), " AND (b contains 'x')");
}

} // namespace
} // namespace curtain::test
