#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a text; a faulty sequence gives the replacement character.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
