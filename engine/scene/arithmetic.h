#pragma once

#include <functional>
#include <string_view>

#include "engine/core/value.h"

namespace engine {

/// Works out the arithmetic inside a ${...} of content. Faults are reported at `place`.
double calculate(std::string_view formula, const std::function<double(std::string_view)>& variable,
                 const Value& place);

/// Whether `text` is a single variable name.
bool isVariableName(std::string_view text);

}  // namespace engine
