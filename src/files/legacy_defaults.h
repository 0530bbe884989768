#pragma once

// The XML file in which earlier versions kept the user defaults: under any root, one element for each key.

#include <optional>
#include <string>

namespace curtain::legacy_defaults {

std::string path();

/// The key's text, which is empty when its element is. Also deletes a file that has no keys left.
std::optional<std::string> find(const std::string& key);

/// True when the file no longer holds the key.
bool remove(const std::string& key);

} // namespace curtain::legacy_defaults
