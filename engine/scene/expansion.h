#pragma once

#include "engine/core/value.h"

namespace engine {

class Library;

/// Works out the includes, repeats, macros and variables in a list of objects, at every depth, and returns
/// plain descriptions.
Value::List expandObjects(const Value& items, Library& library);

}  // namespace engine
