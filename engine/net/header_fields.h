#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The fields of an answer's head, by their names in lower case; the values of a repeated field are joined
/// by commas.
using HeaderFields = std::map<std::string, std::string>;

/// Takes one line of a head, line end or not. A status line begins a new head, as after a redirect.
void takeHeaderLine(std::string_view line, HeaderFields& fields);

}  // namespace engine
