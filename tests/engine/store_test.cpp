/*
 * Checks that the settings store keeps its values through restarts, damaged files, kills and a
 * full disk. Values are saved to settings.db in the given folder by a flush or when the Store is
 * destroyed, so tests reopen the folder with a second Store to see what was really saved. The real
 * file system and, in one test, a real child process are used.
 */
#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/store/database.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

TEST(Store, KeepsThreeKindsApartUnderOneKeyUntilWiped) {
    const TempFolder folder;
    // The length is given because the text contains a zero byte, at which it would otherwise end.
    // The two letters with dots take two bytes each in UTF-8, which makes 14.
    const std::string text("Bölüm \0'; --", 14);
    {
        Store store(folder.path());
        store.setInt("Level", 7);
        store.setFloat("Level", 0.1f);
        store.setString("Level", text);
        store.setString("digits", "0123");
    }
    Store store(folder.path());
    EXPECT_EQ(store.getInt("Level"), 7);
    EXPECT_EQ(store.getFloat("Level"), 0.1f);
    EXPECT_EQ(store.getString("Level"), text);
    EXPECT_EQ(store.getString("digits"), "0123");
    // The text "0123" is not turned into a number, since integers are kept apart from strings.
    EXPECT_EQ(store.getInt("digits"), 0);
    EXPECT_EQ(fs::status(folder.path() + "/settings.db").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    store.wipe();
    store.setInt("after", 1);
    store.flush();
    const Store reopened(folder.path());
    EXPECT_EQ(reopened.getString("Level"), "");
    EXPECT_EQ(reopened.getInt("after"), 1);
}

TEST(Store, ADamagedFileIsSetAsideAndNeverOverwritten) {
    const TempFolder folder;
    const std::string path = folder.path() + "/settings.db";
    // Each of these temporary stores is destroyed at the end of its statement, which writes the
    // file before the next one opens it.
    Store(folder.path()).setString("long", std::string(20000, 'x'));
    const std::string cutShort = readFile(path)->substr(0, 9000);
    const std::string damages[] = {cutShort, std::string(5000, '?')};

    for (const std::string& damaged : damages) {
        replaceFile(path, damaged);
        Store(folder.path()).setInt("works", 1);
        EXPECT_EQ(Store(folder.path()).getInt("works"), 1);
    }
    // The second damaged file gets the next number, so the first is still there byte for byte.
    EXPECT_EQ(readFile(path + ".damaged-1"), damages[0]);
    EXPECT_EQ(readFile(path + ".damaged-2"), damages[1]);
}

// A child process saves a rising count and reports each one through a pipe after its flush, until
// the parent kills it. The delay grows by 170 microseconds a round, so the kill comes at different
// moments of the writing.
TEST(Store, AKillDuringWritesLosesNoFlushedValue) {
    const TempFolder folder;
    for (int round = 1; round <= 8; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Store store(folder.path());
            for (int count = store.getInt("count") + 1;; ++count) {
                store.setInt("count", count);
                store.setString("twin", std::string(9000, 'x') + std::to_string(count));
                store.flush();
                if (write(reports[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // The parent has to close its own writing end, or the read below would never end once the
        // child is dead.
        close(reports[1]);
        int flushed = 0;
        for (int seen = 1; read(reports[0], &flushed, sizeof flushed) > 0; ++seen) {
            // Kills only at the second report, then keeps reading so that flushed ends up as the
            // last count reported.
            if (seen != 2) continue;
            usleep(170 * round);
            kill(writer, SIGKILL);
        }
        close(reports[0]);
        waitpid(writer, nullptr, 0);

        const Store store(folder.path());
        // The saved count may be higher than the last report, if the kill came between a flush and
        // its report.
        EXPECT_GE(store.getInt("count"), flushed);
        // Both values of a flush must arrive together, so the number after the 9000 filler
        // characters has to match the count.
        EXPECT_EQ(store.getString("twin").substr(9000), std::to_string(store.getInt("count")));
    }
}

TEST(Store, OnAFullDiskItSaysSoKeepsTheOldFileAndCatchesUpLater) {
    const TempFolder folder;
    Store store(folder.path());
    store.setInt("old", 1);
    store.flush();
    {
        // The disk is full only while this object lives.
        const FullDisk full;
        store.wipe();
        store.setInt("new", 2);
        store.flush();
    }
    EXPECT_THAT(store.problem(), HasSubstr("cannot be saved. " + folder.path()));
    // The value is still served from memory, while the file below keeps what it held before the
    // wipe.
    EXPECT_EQ(store.getInt("new"), 2);
    EXPECT_EQ(Store(folder.path()).getInt("old"), 1);

    // Retries need not happen at each flush, so the store gets up to 200 calls to catch up.
    for (int frame = 0; frame < 200; ++frame) store.flush();
    EXPECT_EQ(store.problem(), "");
    EXPECT_EQ(Store(folder.path()).getInt("new"), 2);
}

TEST(Store, AFolderThatCannotBeMadeIsNamed) {
    const TempFolder folder;
    // A plain file stands where a folder is needed, so nothing can be created below it.
    const std::string belowAFile = folder.write("file", "") + "/data";
    EXPECT_THAT([&] { Store store(belowAFile); },
                testing::ThrowsMessage<DatabaseError>(HasSubstr(belowAFile)));
}
