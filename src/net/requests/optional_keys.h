#pragma once

// The keys that a request writes only when it has something to say.

#include "net/model/room.h"
#include "net/requests/match_expression.h"
#include "net/wire/tlx_object.h"

namespace curtain::net {

/// The C++ type of the value chooses the width on the wire.
template <class Value>
void putIfSet(TLXObject& content, std::string_view key, const std::optional<Value>& value)
{
    if (value)
        content.put(key, *value);
}

inline void putIfSet(TLXObject& content, std::string_view key, const std::optional<MatchExpression>& expression)
{
    if (expression)
        content.putTLXArray(key, expression->toTLXArray());
}

/// A room travels as its id.
inline void putIfSet(TLXObject& content, std::string_view key, const RoomPtr& room)
{
    if (room)
        content.putInt(key, room->id());
}

inline void putIfNotEmpty(TLXObject& content, std::string_view key, const std::string& text)
{
    if (!text.empty())
        content.putUtfString(key, text);
}

} // namespace curtain::net
