/*
 * Runs the HTTP client and the score database client against a local server that can be told to
 * fail, to redirect or to give a fixed answer. Answers come through callbacks, so tests run frames
 * until the result they want is there, and the fixture wraps this to make calls look synchronous.
 * Streams report into `seen`, whose order of entries is what the stream tests compare.
 */
#include <gmock/gmock.h>

#include "engine/net/score_database.h"
#include "tests/support/test_server.h"
#include "tests/support/web_client.h"

using namespace engine;
using testing::ElementsAre;
using Fault = TestServer::Fault;

TEST(Http, AFaultyServerEndsARequestOrAStreamWhileFramesGoOn) {
    for (const Fault fault : {Fault::Hang, Fault::CutOff, Fault::Endless}) {
        TestServer server;
        server.fail("GET", fault);
        WebClient client;
        // Only the hanging server is left to the short timeout. With 60 s for the others, their
        // requests have to end through the fault itself.
        const HttpRequest request{.url = server.url(), .timeout = fault == Fault::Hang ? 0.3f : 60.0f};
        std::vector<HttpResponse> ends;
        const auto onEnd = [&](const HttpResponse& response) { ends.push_back(response); };
        client.http().send(client.owner(), request, onEnd);
        client.http().listen(
            client.owner(), request, [](const auto&) {}, onEnd);

        // One end comes from the request and one from the stream. More than two frames show that
        // the wait for the timeout did not block the loop.
        const int frames = client.runUntil([&] { return ends.size() == 2; });
        EXPECT_TRUE(fault != Fault::Hang || frames > 2);
        for (const HttpResponse& end : ends) {
            EXPECT_TRUE(end.connectionFailed() && !end.ok() && end.body.empty());
            // Compared both ways: an endless answer must give this error, and the other faults
            // must not.
            EXPECT_EQ(end.error == "The answer is too large", fault == Fault::Endless) << end.error;
        }
    }
}

TEST(Http, SpeaksNothingButHttpEvenAfterARedirect) {
    TestServer server;
    server.redirect("/file", "file:///etc/passwd");
    // Leads back to itself, so the request ends only if the client gives up following.
    server.redirect("/circle", "/circle");
    WebClient client;
    for (const std::string& url :
         {std::string("file:///etc/passwd"), server.url() + "file", server.url() + "circle"})
        EXPECT_TRUE(client.fetch({.url = url}).connectionFailed()) << url;
}

TEST(Http, NoCallbackRunsAfterACancelOrForADeletedOwner) {
    TestServer server;
    WebClient client;
    const auto unwanted = [](const HttpResponse&) { ADD_FAILURE(); };
    client.http().cancel(client.http().send(client.owner(), {.url = server.url()}, unwanted));
    // Waiting first makes sure that an answer could be delivered. Otherwise the silence might only
    // mean that none had come yet.
    client.http().waitForAnswers();
    client.http().deliver();

    client.http().send(client.owner(), {.url = server.url()}, unwanted);
    client.http().waitForAnswers();
    // The owner goes after the answer has come but before it is delivered, the moment at which a
    // callback could still reach a deleted object.
    client.owner().scene().destroy(client.owner().object());
    client.http().deliver();
}

class ScoreDatabaseTest : public testing::Test {
protected:
    // Turns a call with a callback into one that returns its answer. The callback writes to a
    // local variable, so frames run here until it has been called.
    ScoreDatabase::Answer await(const std::function<void(ScoreDatabase::OnAnswer)>& ask) {
        std::optional<ScoreDatabase::Answer> result;
        ask([&](const ScoreDatabase::Answer& answer) { result = answer; });
        client.runUntil([&] { return result.has_value(); });
        return *result;
    }
    ScoreDatabase::Answer read(const char* path) {
        return await([&](auto then) { database.read(path, then); });
    }
    ScoreDatabase::Answer write(const char* path, const char* text) {
        return await([&](auto then) { database.write(path, text, then); });
    }
    ScoreDatabase::Answer readTagged(const char* path) {
        return await([&](auto then) { database.readTagged(path, then); });
    }
    ScoreDatabase::Answer writeIf(const char* path, const char* text, const std::string& etag) {
        return await([&](auto then) { database.writeIf(path, text, etag, then); });
    }
    void subscribe(const char* path) {
        // An empty node is noted as "", and the end of a stream as "lost" or "ended", depending on
        // whether the connection failed.
        database.subscribe(
            path, {[this](const Value& node) { seen.push_back(node.isNull() ? "" : node.asText()); },
                   [this](bool connectionFailed) { seen.push_back(connectionFailed ? "lost" : "ended"); }});
    }

    TestServer server;
    WebClient client;
    // Declared after the server and the client, as it is built from both and has to go before
    // them.
    ScoreDatabase database{client.owner(), server.url()};
    std::vector<std::string> seen;
};

TEST_F(ScoreDatabaseTest, EncodesPathsAndReportsWhatTheServiceSays) {
    EXPECT_EQ(read("game/nobody").value, std::nullopt);
    // Drops the request of the read above, so that the list below holds just the next two.
    server.takeRequests();
    // Spaces and slashes around the path are trimmed, so the read without them finds the same
    // node. Inside it they count: the space becomes %20, and ş its two UTF-8 bytes, %C5%9F.
    EXPECT_TRUE(write(" /my game/Ayşe?&%+/ ", "a \"quote\"").ok);
    EXPECT_EQ(read("my game/Ayşe?&%+").value, "a \"quote\"");
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("PUT /my%20game/Ay%C5%9Fe%3F%26%25%2B.json",
                            "GET /my%20game/Ay%C5%9Fe%3F%26%25%2B.json?orderBy=%22%24key%22"));

    server.fail("/broken", Fault::ServerError);
    server.fail("/noise", Fault::Garbage);
    // A write counts only if the answer confirms it, and null is not the text that was sent.
    server.answer("/deaf", "null");
    EXPECT_EQ(read("broken").message, "Out of order");
    EXPECT_FALSE(read("noise").ok);
    EXPECT_FALSE(write("deaf", "text").ok);
}

TEST_F(ScoreDatabaseTest, AConditionalWriteThatComesSecondGetsWhatCameFirst) {
    // Even a node without a value has a tag, so the very first write can be conditional too.
    const ScoreDatabase::Answer empty = readTagged("row");
    EXPECT_TRUE(empty.ok && !empty.value && !empty.etag.empty());
    EXPECT_TRUE(writeIf("row", "first", empty.etag).ok);

    // The tag is out of date since "first" was written. The refusal brings the present value and
    // its tag, enough to try again without another read.
    const ScoreDatabase::Answer second = writeIf("row", "second", empty.etag);
    EXPECT_TRUE(!second.ok && second.stale);
    EXPECT_EQ(second.value, "first");
    EXPECT_EQ(second.etag, readTagged("row").etag);
    EXPECT_TRUE(writeIf("row", "second", second.etag).ok);
    EXPECT_EQ(read("row").value, "second");

    // A refusal without the tag to try again with is a failure like any other.
    server.answer("/odd", "\"x\"", 412);
    const ScoreDatabase::Answer odd = writeIf("odd", "y", empty.etag);
    EXPECT_FALSE(odd.ok || odd.stale);
}

TEST_F(ScoreDatabaseTest, FollowsRedirectsForReadsWritesAndStreams) {
    TestServer elsewhere;
    server.redirect("/node.json", elsewhere.url() + "moved.json");
    subscribe("node");
    // The event for the empty node has to come before the write; otherwise the stream might open
    // later and see only "here".
    client.runUntil([&] { return seen.size() == 1; });
    EXPECT_TRUE(write("node", "here").ok);
    EXPECT_EQ(read("node").value, "here");
    client.runUntil([&] { return seen.size() == 2; });
    EXPECT_THAT(seen, ElementsAre("", "here"));
    // The other server holds the value as JSON, with its quotes, so the write itself went there
    // and not just the reads.
    EXPECT_EQ(elsewhere.read("moved"), "\"here\"");
}

TEST_F(ScoreDatabaseTest, KeepsOneStreamAndPassesOverEventsThatAreNoChange) {
    subscribe("first");
    // The keep-alive must leave no entry, the put gives "x", and the cancel ends the stream as
    // "ended" rather than "lost". The lines end in CRLF, which the parser has to take as well.
    server.answer(
        "/second",
        "event: keep-alive\r\ndata: null\r\n\r\nevent: put\r\ndata: {\"path\":\"/\",\"data\":\"x\"}\r\n\r\n"
        "event: cancel\r\ndata: null\r\n\r\n");
    subscribe("second");
    // Written after the second subscription has replaced the first, so neither this nor the first
    // node's opening event may show up in `seen`.
    server.write("first", "\"unseen\"");
    client.runUntil([&] { return !seen.empty() && seen.back() == "ended"; });
    EXPECT_THAT(seen, ElementsAre("x", "ended"));
}
