// An answer of the score database: the fields of its head, and the value and tag that a refused write brings.

#include <algorithm>

#include "engine/net/database_answer.h"
#include "tests/fuzz/fuzz.h"

using namespace engine;

void fuzz(std::string_view input) {
    // Without a blank line find gives npos, and min turns that into the whole input: all head,
    // empty body.
    const std::size_t headEnd = std::min(input.find("\n\n"), input.size());
    HttpResponse response;
    for (std::string_view head = input.substr(0, headEnd); !head.empty();) {
        // Takes the newline along, or the rest if there is none: "a: 1\nb" gives 5 characters,
        // then 1. The head is not empty here, so size() - 1 cannot wrap, and each pass shortens
        // it.
        const std::size_t lineEnd = std::min(head.find('\n'), head.size() - 1) + 1;
        takeHeaderLine(head.substr(0, lineEnd), response.headers);
        head.remove_prefix(lineEnd);
    }
    for (const auto& [name, value] : response.headers)
        require(!name.empty() && std::ranges::none_of(name, [](char c) { return c >= 'A' && c <= 'Z'; }));
    response.body = input.substr(headEnd);

    for (const int status : {200, 412, 500}) {
        response.status = status;
        response.error = status == 200 ? "" : "HTTP status";
        const ScoreDatabase::Answer answer = answerFrom(response);
        // Only a 412 may be stale, and a stale answer must bring a printable tag.
        require(!(answer.ok && answer.stale) && (!answer.stale || status == 412));
        require(!answer.stale || !answer.etag.empty());
        require(std::ranges::all_of(answer.etag, [](unsigned char c) { return c >= ' ' && c < 0x7f; }));
    }
}
