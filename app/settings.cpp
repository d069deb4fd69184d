#include "app/settings.h"

#include <cstdlib>

namespace app {

std::span<const SettingOption> settingOptions() {
    static constexpr SettingOption kOptions[] = {
        {"data-dir", &Settings::dataFolder, "Folder for settings, progress and downloads"},
        {"size", &Settings::size, "Screen size in pixels, as WIDTHxHEIGHT"},
        {"log-level", &Settings::logLevel, "debug, info, warning or error"},
    };
    return kOptions;
}

std::string userFolder(const char* variable, const char* fallback) {
    if (const char* folder = std::getenv(variable); folder && *folder == '/')
        return folder + std::string("/coldstart");
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + fallback + "/coldstart";
}

}  // namespace app
