/*
 * Sends log lines to standard error through one spdlog logger that all the functions here share.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace engine::log {
namespace {

spdlog::logger& logger() {
    // Made at the first use, and only once even if several threads log first at the same moment.
    static spdlog::logger instance = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        // Gives lines such as "14:05:09 info: text".
        made.set_pattern("%T %l: %v");
        return made;
    }();
    return instance;
}

}  // namespace

void setLevel(Level lowestShown) {
    // Indexed by the value of Level, so the order must match that enum: Level::Warning is 2 and
    // picks warn.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                     spdlog::level::warn, spdlog::level::err};
    logger().set_level(kLevels[static_cast<int>(lowestShown)]);
}

void debug(std::string_view line) {
    logger().log(spdlog::level::debug, line);
}

void info(std::string_view line) {
    logger().log(spdlog::level::info, line);
}

void warning(std::string_view line) {
    logger().log(spdlog::level::warn, line);
}

void error(std::string_view line) {
    logger().log(spdlog::level::err, line);
}

}  // namespace engine::log
