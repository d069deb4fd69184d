/*
 * Starts the service on a temporary folder and talks to it over HTTP as a client would. The tests
 * cover the files it serves, the JSON nodes it stores, refused writes, event streams and
 * conditional writes by tag. start() may be called again on the same folder, which is how they
 * show that data outlast a restart. Request paths are appended directly to url(), which therefore
 * has to end in a slash.
 */
#include "server/service.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/full_disk.h"
#include "tests/support/web_client.h"

using namespace engine;

class ServiceTest : public testing::Test {
protected:
    // emplace() destroys a running service before it builds the next, so the two never have the
    // folder open together.
    void start() { service.emplace(server::ServiceOptions{folder.path() + "/served", folder.path()}); }
    void SetUp() override { start(); }

    HttpResponse get(const std::string& path) { return client.fetch({.url = service->url() + path}); }
    HttpResponse put(const std::string& path, const std::string& body) {
        return client.fetch({.url = service->url() + path, .body = body});
    }

    // Members are destroyed in reverse order: the client goes first, then the service, and the
    // folder last, when nothing uses it any more.
    TempFolder folder;
    std::optional<server::Service> service;
    WebClient client;
};

TEST_F(ServiceTest, ServesItsFolderAndNothingOutsideIt) {
    folder.write("served/packages/f16", "wings");
    // The name begins like the served folder's, so comparing paths as plain text prefixes would
    // let it through.
    const std::string secret = folder.write("served-not/secret", "secret");
    std::filesystem::create_symlink(secret, folder.path() + "/served/link");

    EXPECT_EQ(get("packages//f16").body, "wings");
    // In turn: a folder, a link that leads outside, encoded dots, encoded slashes, an encoded zero
    // byte and an absolute path.
    for (const std::string& path :
         {std::string("packages"), std::string("link"), std::string("%2e%2e/served-not/secret"),
          std::string("packages/..%2f..%2fscores.db"), std::string("packages/f16%00"), secret})
        EXPECT_EQ(get(path).status, 404) << path;
    EXPECT_FALSE(put("packages/f16", "broken").ok());
}

TEST_F(ServiceTest, RangesCannotMultiplyAnAnswer) {
    folder.write("served/f16", "wings");
    // Three overlapping ranges would add up to 15 bytes; the answer stays at the file's 5.
    EXPECT_EQ(client.fetch({.url = service->url() + "f16", .headers = {"Range: bytes=0-,0-,0-"}}).body,
              "wings");
}

TEST_F(ServiceTest, KeepsWritesThroughARestartAndListsChildrenInKeyOrder) {
    // The writes below Score turn this leaf into a node with children, and its text disappears.
    put("game/Score.json", R"("a leaf that has to give way")");
    for (const std::string key : {"S2", "S10", "S1", "S3"})
        put("game/Score/" + key + ".json", '"' + key + '"');
    // Writing null removes the key, so S3 is absent from the list and reads as null.
    put("game/Score/S3.json", "null");
    start();
    // The query is "$key" in quotes, percent-encoded. Keys sort as text, which puts S10 before S2.
    EXPECT_EQ(get("game.json?orderBy=%22%24key%22").body, R"({"Score":{"S1":"S1","S10":"S10","S2":"S2"}})");
    EXPECT_EQ(get("game/Score/S3.json").body, "null");
}

TEST_F(ServiceTest, ARefusedWriteChangesNothing) {
    put("node.json", "1");
    EXPECT_EQ(put("node.json", "{broken").status, 400);
    // The keys decode to one with a dollar sign and one that is not UTF-8.
    EXPECT_EQ(put("node/a%24b.json", "2").status, 400);
    EXPECT_EQ(put("node/%ff.json", "2").status, 400);
    EXPECT_FALSE(put("node.json", '"' + std::string(100000, 'x') + '"').ok());
    {
        // The service runs in this process, so the limit applies to it too. The block ends before
        // the read below, which then sees the value from before all refused writes.
        const FullDisk full;
        EXPECT_EQ(put("node.json", "2").status, 507);
    }
    EXPECT_EQ(get("node.json").body, "1");
}

TEST_F(ServiceTest, AStreamSeesWritesBelowAndAboveItsNodeUntilTheServiceStops) {
    std::vector<std::string> seen;
    bool ended = false;
    client.http().listen(
        client.owner(),
        {.url = service->url() + "game/Scores.json", .headers = {"Accept: text/event-stream"}},
        [&](const std::vector<ServerEvent>& events) {
            for (const ServerEvent& event : events) seen.push_back(event.name + " " + event.data);
        },
        [&](const HttpResponse&) { ended = true; });
    // Waits for the first snapshot. A write made before the stream is up would be part of that
    // snapshot instead of an event of its own.
    client.runUntil([&] { return !seen.empty(); });
    // Lies beside the watched node, so it must not show up among the events.
    put("game/user/Ada.json", "1");
    put("game/Scores/Score/S1.json", "2");
    // Replaces the parent, so the stream reports its whole node anew, with the path "/".
    put("game.json", R"({"Scores":3,"user":4})");
    client.runUntil([&] { return seen.size() >= 3; });
    EXPECT_THAT(
        seen, testing::ElementsAre(R"(put {"path":"/","data":null})", R"(put {"path":"/Score/S1","data":2})",
                                   R"(put {"path":"/","data":3})"));
    service.reset();
    // The callbacks refer to local variables, so the stream has to be over before the test
    // returns.
    client.runUntil([&] { return ended; });
}

TEST_F(ServiceTest, AWriteThatNamesAStaleTagIsRefusedWithWhatIsThere) {
    const auto tagged = [&](const std::string& path) {
        return client.fetch({.url = service->url() + path, .headers = {"X-Firebase-ETag: true"}});
    };
    const auto putIf = [&](const std::string& path, const std::string& body, const std::string& etag) {
        return client.fetch({.url = service->url() + path, .body = body, .headers = {"if-match: " + etag}});
    };
    EXPECT_FALSE(get("row.json").headers.contains("etag"));
    // A node without a value has a tag too, which makes it possible to write only if nothing is
    // there yet.
    const std::string empty = tagged("row.json").headers.at("etag");
    EXPECT_EQ(putIf("row.json", R"("first")", empty).status, 200);

    const HttpResponse refused = putIf("row.json", R"("second")", empty);
    EXPECT_EQ(refused.status, 412);
    // The refusal carries the present value and its tag, so a client can try again without another
    // read.
    EXPECT_EQ(refused.body, R"("first")");
    const std::string first = tagged("row.json").headers.at("etag");
    EXPECT_EQ(refused.headers.at("etag"), first);
    EXPECT_NE(first, empty);
    // The value equals the stored one, yet the write is refused: the tag decides, not the content.
    EXPECT_EQ(putIf("row.json", R"("first")", "\"made up\"").status, 412);
    EXPECT_EQ(get("row.json").body, R"("first")");

    // Tags outlast a restart, and a write that names none is not held up by them.
    start();
    EXPECT_EQ(tagged("row.json").headers.at("etag"), first);
    const HttpResponse accepted = putIf("row.json", R"("third")", first);
    EXPECT_EQ(accepted.body, R"("third")");
    EXPECT_EQ(accepted.headers.at("etag"), tagged("row.json").headers.at("etag"));
    EXPECT_EQ(put("row.json", R"("fourth")").body, R"("fourth")");
    // Removal is a write like any other and is refused on a stale tag.
    EXPECT_EQ(putIf("row.json", "null", empty).status, 412);
}

TEST_F(ServiceTest, ASecondServiceCannotTakeTheSamePort) {
    EXPECT_THROW(server::Service({.dataFolder = folder.path(), .port = service->port()}), std::runtime_error);
}
