#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/settings.h"

namespace CLI {
class App;
}

namespace app {

/// The start of each of our programs: its options, the game's settings, and one clear line if it fails.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    /// Offers every setting as an option, and --config for a YAML file of them. Options win over the file.
    /// `defaultConfig` is read if it exists and no other is named.
    void addSettings(Settings& settings, std::string defaultConfig = "");
    void add(const std::string& option, std::string& value, const std::string& help);
    void add(const std::string& option, int& value, int lowest, int highest, const std::string& help);
    void addFlag(const std::string& option, bool& value, const std::string& help);

    /// Reads the arguments, runs `program` and returns the exit code.
    int run(int argc, char** argv, const std::function<int()>& program);

private:
    void readConfig();

    std::unique_ptr<CLI::App> parser_;
    Settings* settings_ = nullptr;
    std::string config_;
};

}  // namespace app
