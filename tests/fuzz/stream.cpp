// The event stream, and the tree that its events are applied to.

#include "engine/net/data_tree.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

void fuzz(std::string_view input) {
    std::vector<ServerEvent> atOnce, byteByByte;
    EventStreamParser().feed(input, atOnce);
    // One parser is kept for all the bytes, because the events must not depend on where the stream
    // is cut.
    EventStreamParser parser;
    for (std::size_t i = 0; i < input.size(); ++i) parser.feed(input.substr(i, 1), byteByByte);
    require(atOnce == byteByByte);

    DataTree tree;
    for (const ServerEvent& event : atOnce) {
        const std::string before = tree.json();
        // An event that is refused must leave the tree exactly as it was.
        require(tree.apply(event) || tree.json() == before);
    }
    tree.value();
    require(DataTree::parse({}, tree.json()).has_value());
}
