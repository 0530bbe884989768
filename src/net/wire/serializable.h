#pragma once

// Native classes that travel as objects: {"$C": the class's name, "$F": [{"N": a field's name, "V": its value}]}.

#include "net/wire/tlx_object.h"

#include <functional>

namespace curtain::net {

class SerializableTLXType {
public:
    virtual ~SerializableTLXType() = default;

    /// The name under which the class is registered, here and on the server.
    virtual std::string className() const = 0;

    /// The fields, which the writer reads and the reader fills.
    virtual TLXObject& dictionary() = 0;
};

/// Lets the reader make instances of a class.
void registerSerializableClass(const std::string& name, std::function<std::shared_ptr<SerializableTLXType>()> make);

/// The name with every "::" turned into ".".
std::string encodeClassName(std::string name);

bool isClassForm(const TLXObject& object);

/// Both throw `TLXCodecException`. Instances inside the fields stay instances.
TLXObject toClassForm(SerializableTLXType& instance);
std::shared_ptr<SerializableTLXType> fromClassForm(const TLXObject& object);

} // namespace curtain::net
