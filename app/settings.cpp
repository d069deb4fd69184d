/*
 * Holds the one table of settings from which both the command line and the config file work, and
 * finds the user's folders.
 */
#include "app/settings.h"

#include <cstdlib>

namespace app {

// The table is static, so the span stays valid after the call, and iterators from two calls can be
// compared, as readConfig() does.
std::span<const SettingOption> settingOptions() {
    static constexpr SettingOption kOptions[] = {
        {"data-dir", &Settings::dataFolder, "Folder for settings, progress and downloads"},
        {"size", &Settings::size, "Screen size in pixels, as WIDTHxHEIGHT"},
        {"log-level", &Settings::logLevel, "debug, info, warning or error"},
        {"content-url", &Settings::contentUrl,
         "Base URL of the content server; else one runs inside the game"},
        {"update-url", &Settings::updateUrl, "URL of the update file; else upd.txt below the content URL"},
        {"score-url", &Settings::scoreUrl, "URL of the score database; else one runs inside the game"},
        {"test-url", &Settings::testUrl, "Base URL of the test content; shows the download test button"},
        {"banner-ad-unit", &Settings::bannerAdUnit, "Ad unit of the banner; empty for none"},
        {"full-screen-ad-unit", &Settings::fullScreenAdUnit, "Ad unit of the full-screen ad; empty for none"},
        {"skip-pin", &Settings::skipPin, "The four digits that \"Skip\" fills in as the PIN"},
    };
    return kOptions;
}

// A variable that holds no absolute path is ignored, as the XDG standard asks. With HOME at
// "/home/me", the fallback ".config" gives "/home/me/.config/coldstart"; without HOME the path
// starts at the working folder.
std::string userFolder(const char* variable, const char* fallback) {
    if (const char* folder = std::getenv(variable); folder && *folder == '/')
        return folder + std::string("/coldstart");
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/" + fallback + "/coldstart";
}

}  // namespace app
