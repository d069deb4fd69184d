#include "engine/net/database_answer.h"

#include <algorithm>

#include "engine/net/data_tree.h"

namespace engine {
namespace {

/// The answer to a conditional write that found another value.
constexpr int kPreconditionFailed = 412;
constexpr std::size_t kLongestTag = 200;

/// Empty unless the answer has a tag that can be sent back as it is.
std::string tagOf(const HttpResponse& response) {
    const auto field = response.headers.find("etag");
    if (field == response.headers.end() || field->second.size() > kLongestTag) return "";
    const bool printable =
        std::ranges::all_of(field->second, [](unsigned char c) { return c >= ' ' && c < 0x7f; });
    return printable ? field->second : "";
}

}  // namespace

ScoreDatabase::Answer answerFrom(const HttpResponse& response) {
    DataTree body;
    auto leaves = DataTree::parse({}, response.body);
    if (leaves) body.replace({}, std::move(*leaves));
    const std::string json = body.json();
    std::optional<std::string> value;
    if (json != "null") value = fromJsonString(json).value_or(json);
    const std::string etag = tagOf(response);

    if (response.status == kPreconditionFailed && leaves && !etag.empty())
        return {.message = "Another write came first", .value = value, .etag = etag, .stale = true};
    if (!response.ok()) return {.message = fromJsonString(body.json({"error"})).value_or(response.error)};
    if (!leaves) return {.message = "The answer makes no sense"};
    return {.ok = true, .message = "success", .value = value, .etag = etag};
}

}  // namespace engine
