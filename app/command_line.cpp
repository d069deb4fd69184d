/*
 * Parses arguments with CLI11 straight into variables that the caller owns, so these must live
 * until run() returns. Options are registered first; run() then parses, takes from the config file
 * what the command line left open, sets the log level and calls the program. A standard exception
 * from these steps becomes one line on stderr and an exit code.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"

namespace app {
namespace {

constexpr int kFailed = 1, kBadArguments = 2;

// The index in kNames becomes the level, "warning" being 2, so the names must keep the order of
// the Level enum.
void applyLogLevel(const std::string& name) {
    constexpr std::string_view kNames[] = {"debug", "info", "warning", "error"};
    const auto found = std::ranges::find(kNames, name);
    if (found == std::end(kNames)) throw std::runtime_error("unknown log-level \"" + name + '"');
    engine::log::setLevel(static_cast<engine::log::Level>(found - kNames));
}

}  // namespace

CommandLine::CommandLine(const std::string& description) : parser_(std::make_unique<CLI::App>(description)) {}

// Defined here because deleting the parser needs the complete CLI::App, which the header only
// declares.
CommandLine::~CommandLine() = default;

void CommandLine::addSettings(Settings& settings, std::string defaultConfig) {
    settings_ = &settings;
    config_ = std::move(defaultConfig);
    add("--config", config_, "YAML file with any of the options below, named without their dashes");
    for (const SettingOption& option : settingOptions()) {
        add(std::string("--") + option.name, settings.*option.value, option.help);
    }
}

void CommandLine::add(const std::string& option, std::string& value, const std::string& help) {
    parser_->add_option(option, value, help)->capture_default_str();
}

void CommandLine::add(const std::string& option, int& value, int lowest, int highest,
                      const std::string& help) {
    parser_->add_option(option, value, help)->check(CLI::Range(lowest, highest))->capture_default_str();
}

void CommandLine::addFlag(const std::string& option, bool& value, const std::string& help) {
    parser_->add_flag(option, value, help);
}

// Must follow the parse, which settles config_ and the counts of given options.
void CommandLine::readConfig() {
    const std::optional<std::string> text = engine::readFile(config_);
    // Only a file named with --config has to exist; a missing default counts as empty text.
    if (!text && parser_->count("--config") > 0) throw std::runtime_error("cannot read " + config_);
    const engine::Value config = engine::Value::fromYaml(text.value_or(""), config_);
    for (const auto& [key, value] : config.asMap()) {
        const auto option = std::ranges::find(settingOptions(), key, &SettingOption::name);
        if (option == settingOptions().end()) value.fail("unknown setting \"" + key + '"');
        // A key without a value sets empty text, so it can clear a default such as that of
        // banner-ad-unit.
        if (parser_->count("--" + key) == 0) settings_->*option->value = value.isNull() ? "" : value.asText();
    }
}

int CommandLine::run(int argc, char** argv, const std::function<int()>& program) {
    const auto fail = [&](const std::exception& error, int code) {
        const std::string_view path = argv[0];
        std::cerr << path.substr(path.rfind('/') + 1) << ": " << error.what() << '\n';
        return code;
    };
    // CLI::Success derives from ParseError, and that from std::exception, so the handlers must go
    // from narrow to wide. Otherwise --help would be reported as an error.
    try {
        parser_->parse(argc, argv);
        if (settings_) {
            readConfig();
            applyLogLevel(settings_->logLevel);
        }
        return program();
    } catch (const CLI::Success& help) {
        return parser_->exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, kBadArguments);
    } catch (const std::exception& error) {
        return fail(error, kFailed);
    }
}

}  // namespace app
