#pragma once

#include <string>
#include <variant>

namespace rt::platform {

// A stored preference: an integer or a text. The kind is part of the value, as it is in the store.
using PreferenceValue = std::variant<int, std::string>;

} // namespace rt::platform
