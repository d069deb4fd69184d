#pragma once

#include <span>
#include <string>

namespace app {

/// What the command line and the config file can set. They are kept as text and checked where they are used.
struct Settings {
    /// Empty means the user's XDG data folder.
    std::string dataFolder;
    std::string size = "1280x720";
    std::string logLevel = "info";

    /// Where one of these two is empty, the game runs that service inside its own process.
    std::string contentUrl, scoreUrl;
    /// Empty means "upd.txt" below the content URL.
    std::string updateUrl;
    /// Empty means no download test button.
    std::string testUrl;
    /// Empty means no ads of that kind.
    std::string bannerAdUnit = "flying-tips", fullScreenAdUnit = "flying-tips";
    std::string skipPin = "1111";
};

struct SettingOption {
    /// The key in the config file, and the command-line option without its dashes.
    const char* name;
    std::string Settings::*value;
    const char* help;
};

std::span<const SettingOption> settingOptions();

/// The folder that an XDG variable names, or `fallback` in the home folder, with "/coldstart" added.
std::string userFolder(const char* variable, const char* fallback);

}  // namespace app
