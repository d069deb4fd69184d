/*
 * Starts the game repeatedly on one data folder and compares what the loader requests, keeps and
 * shows. downloadsOfAStart() is the main measure: it empties the server's list of requests, starts
 * the game and returns the content downloads that follow. changeUpdate() edits the update text
 * that an earlier start stored, so at least one successful start must come before it. The folder
 * keeps its files and tags between starts, while server.recover() clears the faults and answers
 * set for one case before the next.
 */
#include "game/online/loader.h"

#include <filesystem>

#include "engine/store/archive.h"
#include "game/online/package_store.h"
#include "tests/game/online/online_game.h"
#include "tests/support/full_disk.h"

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

const std::string kF16Request = "GET /Pellmora/trevanko01/f16assetbundles/f16";

class Loader : public OnlineGame {
protected:
    /// Starts the game, and returns what the loader fetches besides the update file.
    std::vector<std::string> downloadsOfAStart() {
        server.takeRequests();
        device.start().passLoader();
        std::vector<std::string> requests = server.takeRequests();
        std::erase_if(requests, [](const std::string& line) {
            return contains(line, "upd.txt") || contains(line, "lang.txt") || contains(line, ".json");
        });
        return requests;
    }

    /// Serves the stored update text with a piece of it replaced.
    void changeUpdate(const std::string& piece, const std::string& replacement) {
        // The piece must occur in the stored text: find() would otherwise give npos, and replace()
        // would throw.
        std::string text = device.file("upd.txt").value();
        server.answer("upd.txt", text.replace(text.find(piece), piece.size(), replacement));
    }
    // The number stands first in the text, so the first match is the right one. Since -5 is lower
    // than the stored number, the test also shows that a different number is enough and need not
    // be higher.
    void changeUpdateNumber() { changeUpdate(std::to_string(device.storedInt("UpdNo")) + "<", "-5<"); }

    std::map<std::string, std::string> cache() {
        std::map<std::string, std::string> files;
        // Two flags stand for all of them. An absent file reads as "missing", so it differs from
        // one that is there but empty.
        for (const char* name : {"nations.txt", "AD.png", "ZW.png", "ah64d", "su27", "f16", "lang.txt"})
            files[name] = device.file(name).value_or("missing");
        return files;
    }

    bool hasAllAircraft() {
        const auto& store = device->get<Bundleformdisk>("bundleislemler");
        return store.myobjf16 && store.myobjsu27 && store.myobjah64d;
    }
};

}  // namespace

TEST_F(Loader, FetchesEverythingOnceAndThenOnlyWhatChanged) {
    // One nation list, 249 flags and three aircraft packages.
    EXPECT_THAT(downloadsOfAStart(), SizeIs(1 + 249 + 3));
    EXPECT_TRUE(hasAllAircraft());
    EXPECT_FALSE(device->find("Loader"));
    EXPECT_THAT(downloadsOfAStart(), IsEmpty());

    changeUpdate(device.stored("f16"), "newer");
    EXPECT_THAT(downloadsOfAStart(), ElementsAre(kF16Request));
    EXPECT_EQ(device.stored("f16"), "newer");

    // The stored tag still matches the update here, so the missing file alone must cause the
    // download.
    std::filesystem::remove(device.folder.path() + "/f16");
    EXPECT_THAT(downloadsOfAStart(), ElementsAre(kF16Request));
}

TEST_F(Loader, ANewUpdateNumberRenewsTheNationsOnlyWithTheMarker) {
    downloadsOfAStart();
    changeUpdateNumber();
    EXPECT_THAT(downloadsOfAStart(), SizeIs(1 + 249));
    EXPECT_EQ(device.storedInt("UpdNo"), -5);

    server.recover();
    // The stored update text now begins with -5 from the step before. Replacing the number
    // together with the marker leaves a new number that asks for no nations.
    changeUpdate("-5<\n[nations.txt", "6<");
    EXPECT_THAT(downloadsOfAStart(), IsEmpty());
    EXPECT_EQ(device.storedInt("UpdNo"), 6);
}

TEST_F(Loader, AFirstStartStopsAtWhatItCannotFetch) {
    const std::pair<const char*, const char*> cases[] = {{"upd.txt", "Internet error. (upd)"},
                                                         {"nations.txt", "Internet error. (nat)"},
                                                         {"AD.png", "Internet error. (flag)"}};
    // The folder is not emptied between cases, so each case gets one step further: the update text
    // is stored by the time the nation list fails, and the list by the time a flag does.
    for (const auto& [file, message] : cases) {
        for (const Fault fault : {Fault::CutOff, Fault::Garbage, Fault::Endless, Fault::ServerError}) {
            server.recover();
            server.fail(file, fault);
            device.start().wait(10);
            EXPECT_EQ(device->text("progress"), message);
            EXPECT_FALSE(device.file(file)) << file;
        }
    }
}

TEST_F(Loader, AFaultyServerLeavesTheCacheIntactAndTheGamePlayable) {
    downloadsOfAStart();
    const auto before = cache();
    const std::string tag = device.stored("f16");
    const int number = device.storedInt("UpdNo");

    for (const Fault fault : {Fault::CutOff, Fault::Garbage, Fault::Endless}) {
        server.recover();
        // The update names new tags for all three aircraft and asks for the nations, so a loader
        // that accepted a faulty answer would change both the cache and the tags.
        server.answer("upd.txt", "7<[nations.txt>f16,newer<>su27,newer<>ah64d,newer<");
        server.fail("GET", fault);
        device.start().wait(0.5);
        EXPECT_EQ(device->text("Updmsgtxt"), "Internet error");
        device->passLoader();
        EXPECT_TRUE(hasAllAircraft());
        // Compared inside EXPECT_TRUE, so that a failure does not print whole packages and images.
        EXPECT_TRUE(cache() == before);
        // So the next start tries again.
        EXPECT_EQ(device.stored("f16"), tag);
        EXPECT_EQ(device.storedInt("UpdNo"), number);
    }
}

TEST_F(Loader, WithTheServerGoneItPlaysFromTheCache) {
    device.start().signUp("Ada");
    // useServer() changes only the settings; the game takes up the new address at the next
    // start().
    device.useServer(kDeadUrl);
    device.start().wait(0.5);
    EXPECT_EQ(device->text("Updmsgtxt"), "Internet error. (upd)");
    device->logIn().startLevel(1).wait(1);
    EXPECT_TRUE(device->find("F16-01"));
}

TEST_F(Loader, DownloadedTextChoosesNoPathAndNoFaultyPackageIsKept) {
    // Neither settings.db nor pin is a package. A tag is stored under its package's name, so
    // accepting pin would overwrite the player's PIN.
    server.answer("upd.txt", "1<>settings.db,x<>pin,x<>f16,x<");
    // The archive itself can be read, but its template names a component that does not exist, so
    // the package fails only on loading.
    server.answer(kF16Request,
                  zip({{"package.yaml", "templates: [{name: F16-01, components: {Unknown: {}}}]"}}));
    server.answer("nations.txt", R"({"n": "Up", "c": "../AD"}{"n": "Zimbabwe", "c": "ZW"})");
    EXPECT_THAT(downloadsOfAStart(),
                ElementsAre(HasSubstr("nations.txt"), HasSubstr("/ZW.png"), kF16Request));
    EXPECT_EQ(device.stored("pin"), "");
    EXPECT_FALSE(device.file("f16"));
}

TEST_F(Loader, AStoredPackageThatFailsToLoadIsFetchedAgain) {
    downloadsOfAStart();
    // The tag still matches and the file exists, so the next start requests nothing and only finds
    // out on loading. The start after that fetches the package again.
    device.folder.write("f16", "rotten");
    EXPECT_THAT(downloadsOfAStart(), IsEmpty());
    EXPECT_FALSE(hasAllAircraft());
    EXPECT_THAT(downloadsOfAStart(), ElementsAre(kF16Request));
    EXPECT_TRUE(hasAllAircraft());
}

TEST_F(Loader, OnAFullDiskItSaysSoAndPlaysFromTheCache) {
    downloadsOfAStart();
    const auto before = cache();
    changeUpdate(device.stored("f16"), "newer");
    // This stops the game, so it must follow changeUpdate(), which reads the running game's store,
    // and precede FullDisk, under which the score could not be written.
    device.storeLevelScore(1, 1900);
    const FullDisk full;
    device.start().wait(0.5);
    EXPECT_THAT(device->text("Updmsgtxt"), HasSubstr("cannot be saved"));
    device->passLoader();
    EXPECT_THAT(device->text("Storage message"), HasSubstr("Progress cannot be saved"));
    EXPECT_TRUE(hasAllAircraft());
    EXPECT_TRUE(cache() == before);
    // A second Store opened on the folder shows what is on the disk, not what the running game
    // holds in memory.
    EXPECT_EQ(Store(device.folder.path()).getInt("levp1"), 1900);
}

TEST_F(Loader, AReloadLeavesOneOfEverything) {
    device.start().signUp("Ada");
    const Scene& scene = device.engine().scene();
    const int objects = scene.objectCount();
    device->tap("Reload button").logIn();
    EXPECT_THAT(scene.all<Bundleformdisk>(), SizeIs(1));
    EXPECT_EQ(scene.objectCount(), objects);
    // Level 11 needs the Su-27 package, so this shows that aircraft can still be created after the
    // reload.
    device->startLevel(11).wait(1);
    EXPECT_TRUE(device->find("Su27-01"));
}
