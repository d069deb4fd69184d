#pragma once

#include <string_view>

// The log goes to standard error. Debug lines are dropped unless asked for: use them for anything that can
// repeat every step.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

void setLevel(Level lowestShown);

void debug(std::string_view line);
void info(std::string_view line);
void warning(std::string_view line);
void error(std::string_view line);

}  // namespace engine::log
