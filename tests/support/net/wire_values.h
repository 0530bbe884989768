#pragma once

// Short ways to write the game server's values. The C++ type of a value chooses its type id.

#include "net/wire/tlx_array.h"
#include "net/wire/tlx_object.h"

namespace curtain::test {

inline net::TLXDataWrapper wireByte(int value)
{
    return net::TLXDataWrapper::ofByte(value);
}

inline net::TLXDataWrapper wireShort(int value)
{
    return net::TLXDataWrapper::ofShort(value);
}

template <class... Elements>
net::TLXArray wireArray(const Elements&... elements)
{
    return net::TLXArray::of({net::TLXDataWrapper(elements)...});
}

inline const net::TLXDataWrapper kWireNull;

} // namespace curtain::test
