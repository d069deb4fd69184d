// The programs themselves: the driver's protocol, and what they say to bad input.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/files.h"
#include "engine/render/bitmap.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

// The answers are the lines of standard output, each parsed as JSON; lastError is the last line of
// standard error.
struct Outcome {
    int exitCode;
    std::vector<json> answers;
    std::string lastError;
};

class Programs : public testing::Test {
protected:
    /// `command` is run by the shell, in the test's folder.
    Outcome run(const std::string& command, const std::string& input = "") {
        folder.write("in", input);
        // The built programs come first in PATH, and the configuration folder is the test's own,
        // so the user's settings play no part. `command` follows the other assignments and may
        // therefore begin with some of its own. The redirections use the names that read() and
        // write() find in the same folder.
        const std::string line = "cd '" + folder.path() + "' && PATH='" + programs.string() +
                                 "':$PATH XDG_CONFIG_HOME=$PWD " + command +
                                 " --data-dir player <in >out 2>err";
        const int status = std::system(line.c_str());
        Outcome outcome{WEXITSTATUS(status)};
        std::istringstream out(read("out")), err(read("err"));
        // A line that is not JSON makes parse() throw, which fails the test.
        for (std::string answer; std::getline(out, answer);) outcome.answers.push_back(json::parse(answer));
        for (std::string error; std::getline(err, error);) outcome.lastError = error;
        return outcome;
    }

    std::string read(const std::string& name) { return engine::readFile(folder.path() + "/" + name).value(); }

    /// A driver of its own, beside a data folder in which one file is replaced.
    std::string driverWith(const std::string& file, const std::string& bytes) {
        const fs::path copy = fs::path(folder.path()) / "copy";
        // A test may call this twice; the second copy would otherwise meet the first one's files
        // and keep its faulty one.
        fs::remove_all(copy);
        fs::create_directory(copy);
        fs::copy(programs / "coldstart-drive", copy);
        fs::copy(programs / "data", copy / "data", fs::copy_options::recursive);
        folder.write("copy/data/" + file, bytes);
        // Relative, because run() changes to the test's folder first.
        return "copy/coldstart-drive";
    }

    const fs::path programs = fs::path(engine::bakedDataFolder()).parent_path();
    TempFolder folder;
};

TEST_F(Programs, TheDriverAnswersEachLineWithOneLineOfJson) {
    const Outcome outcome = run("coldstart-drive --size 640x480", R"(stats
frames 900
get FPSvucut
get Thorle
get bilgilerikaydet/Savett
get Nothing
store EngineVolume
down 1 10.5 20
shot screen.png
)");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.lastError;
    const std::vector<json>& answers = outcome.answers;
    // An assertion rather than an expectation, as the indices below would otherwise run past the
    // end.
    ASSERT_EQ(answers.size(), 9u);
    EXPECT_EQ(answers[0]["scene"], 0);
    // 900 frames are enough to get from scene 0 to scene 1, whose objects the next lines ask for.
    EXPECT_EQ(answers[1]["scene"], 1);
    EXPECT_EQ(answers[1]["handler_errors"], 0);
    EXPECT_EQ(answers[2]["components"]["Fpscontrolsc"]["WORLD_DUZELT"], "WORLD_DUZELT");
    EXPECT_EQ(answers[2]["rotation"].size(), 4u);
    EXPECT_EQ(answers[3].at("value"), 0);
    EXPECT_TRUE(answers[3].at("rect").is_null());
    EXPECT_TRUE(answers[4]["text"].is_string());
    EXPECT_EQ(answers[4]["rect"].size(), 4u);
    EXPECT_TRUE(answers[5].is_null());
    EXPECT_EQ(answers[6], json::parse(R"({"int": 0, "float": 0.5, "string": ""})"));
    EXPECT_EQ(answers[7], json::object());
    // The relative name ended up in the test's folder, and the width is the one given by --size.
    EXPECT_EQ(engine::Bitmap::fromPng(read("screen.png"), 1000).value().width, 640);
}

TEST_F(Programs, ABadLineGetsAnErrorAndChangesNothing) {
    const Outcome outcome =
        run("coldstart-drive",
            "\nfly\nframes\nframes -1\nframes 1 2\ndown 1 5\nmove 1 nan 0\nkey enter down\nget\n"
            "\xff\nshot /proc/none/screen.png\nstats\n");
    // Eleven bad lines and a good one. The empty first line and the byte that is not UTF-8 each
    // get an answer too, so answers stay in step with lines.
    ASSERT_EQ(outcome.answers.size(), 12u) << outcome.lastError;
    for (std::size_t line = 0; line < 11; ++line)
        EXPECT_TRUE(outcome.answers[line].contains("error")) << line;
    // Time still stands at 0, so none of the faulty frames commands ran even in part.
    EXPECT_EQ(outcome.answers.back()["time"], 0);
}

TEST_F(Programs, BadInputEndsWithOneLineThatNamesTheCause) {
    const auto expectFailure = [&](const std::string& command, const std::string& cause) {
        // The 900 frames take the driver into scene 1, so faults in data that is loaded after the
        // start come up as well.
        const Outcome outcome = run(command, "frames 900\n");
        EXPECT_NE(outcome.exitCode, 0) << command;
        EXPECT_THAT(outcome.lastError, HasSubstr(cause)) << command;
    };
    folder.write("faulty.yaml", "size: 800x600\ncolour: red\n");
    // The unknown key stands on the second line, and the message has to say so.
    expectFailure("coldstart --config faulty.yaml", "faulty.yaml:2: unknown setting \"colour\"");
    expectFailure("coldstart --config absent.yaml", "absent.yaml");
    expectFailure("coldstart --size big", "1280x720");
    expectFailure("coldstart --skip-pin 0123", "1000 to 9999");
    // SDL's dummy video driver gives no OpenGL context, so the program has to stop with a message
    // about that.
    expectFailure("SDL_VIDEODRIVER=dummy ALSOFT_DRIVERS=null coldstart", "OpenGL");
    expectFailure(driverWith("scenes/game/missions.yaml", "objects:\n  - {name: A, layer: top}"),
                  "scenes/game/missions.yaml:2");
    expectFailure(driverWith("models/pilot.glb", "glTF, but not really"), "models/pilot.glb");
}

}  // namespace
