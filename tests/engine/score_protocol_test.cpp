/*
 * Checks the two stages that live data passes through: EventStreamParser cuts a text stream into
 * named events, and DataTree applies put and patch events to a tree of values. The parser has to
 * keep its state between feeds, since the stream may be cut at any byte. The tree reports whether
 * it accepted an event and is unchanged if it did not.
 */
#include <gmock/gmock.h>

#include "engine/net/data_tree.h"
#include "engine/net/event_stream.h"

using namespace engine;

// Data lines of one event are joined by a line feed, and the space after the colon is optional.
// Comments, ids and a blank line without data yield no event. The last event is not delivered,
// because no blank line ends it.
TEST(EventStream, GivesTheSameEventsWhereverItIsSplitAndWithAnyLineEnd) {
    const std::vector<ServerEvent> expected{{"put", "{\"a\":\n1}"}, {"keep-alive", "null"}};
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        std::string stream;
        for (const char* line : {": hello", "", "event: put", "data: {\"a\":", "data:1}", "", "id: 4",
                                 "event:keep-alive", "data: null", "", "event: put", "data: unfinished"})
            stream += line + end;
        // Tries each cut, including an empty first or second part and one between the two
        // characters of "\r\n", which must not count as two line ends.
        for (std::size_t split = 0; split <= stream.size(); ++split) {
            EventStreamParser parser;
            std::vector<ServerEvent> events;
            parser.feed(stream.substr(0, split), events);
            parser.feed(stream.substr(split), events);
            EXPECT_EQ(events, expected) << "split at " << split;
        }
    }
}

// The steps build on each other in one tree. Null deletes, but a null below the plain value S1
// leaves that value alone, while a real value there replaces it with a branch. Patch keys may be
// paths themselves, such as x/w. Whole numbers come first, by value: -1, 9, 10. Other keys follow
// as text, and 09 is one of these. Lists become numbered keys without their nulls, and empty
// branches vanish.
TEST(DataTree, FollowsPutsAndPatchesAtAnyDepth) {
    const struct {
        const char *name, *path, *data, *after;
    } steps[] = {
        {"put", "/", R"({"S2":"b","S10":"j","S1":"a"})", R"({"S1":"a","S10":"j","S2":"b"})"},
        {"put", "/S10", "null", R"({"S1":"a","S2":"b"})"},
        {"put", "/S1/gone", "null", R"({"S1":"a","S2":"b"})"},
        {"put", "/S1/x/y", "1", R"({"S1":{"x":{"y":1}},"S2":"b"})"},
        {"patch", "/S1", R"({"z":true,"x/w":2})", R"({"S1":{"x":{"w":2,"y":1},"z":true},"S2":"b"})"},
        {"patch", "/", R"({"S1":null,"10":1,"9":2,"-1":3,"09":4})",
         R"({"-1":3,"9":2,"10":1,"09":4,"S2":"b"})"},
        {"put", "/", R"({"list":["a",null,"c"],"empty":{}})", R"({"list":{"0":"a","2":"c"}})"},
        {"put", "/list", "null", "null"},
    };
    DataTree tree;
    for (const auto& [name, path, data, after] : steps) {
        EXPECT_TRUE(tree.apply({name, std::string("{\"path\":\"") + path + "\",\"data\":" + data + "}"}));
        EXPECT_EQ(tree.json(), after);
    }
    EXPECT_EQ(tree.size(), 0);
}

TEST(DataTree, AMalformedEventChangesNothing) {
    // Nesting this deep would exhaust the stack of a reader that calls itself without a limit.
    const std::string deep = std::string(100000, '[') + "1" + std::string(100000, ']');
    const ServerEvent events[] = {
        {"put", "garbage"},
        {"put", "[1]"},
        {"put", R"({"path":"/"})"},
        {"put", R"({"path":3,"data":1})"},
        {"put", R"({"path":"/a.b","data":1})"},
        {"put", R"({"path":"/","data":)" + deep + "}"},
        {"patch", R"({"path":"/","data":1})"},
        {"patch", R"({"path":"/","data":{"a":2,"b$":3}})"},
        {"cancel", R"({"path":"/","data":{"a":2}})"},
    };
    DataTree tree;
    tree.apply({"put", R"({"path":"/a","data":1})"});
    for (const ServerEvent& event : events) {
        EXPECT_FALSE(tree.apply(event)) << event.data.substr(0, 50);
        EXPECT_EQ(tree.json(), R"({"a":1})");
    }
}
