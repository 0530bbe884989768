#pragma once

#include "base/array.h"

#include <stdexcept>
#include <string>

namespace curtain {

/// The members of an array that a script has filled; none for null. Throws when one is not of the class.
template <class Member>
std::vector<Member*> membersOf(const CCArray* array, const char* className)
{
    std::vector<Member*> members;
    for (unsigned i = 0; array && i < array->count(); ++i) {
        if (!members.emplace_back(array->get<Member>(i)))
            throw std::invalid_argument("the array's member at index " + std::to_string(i) + " is no " + className);
    }
    return members;
}

} // namespace curtain
