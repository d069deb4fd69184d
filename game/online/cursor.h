#pragma once

#include <optional>
#include <string_view>

namespace game {

/// Walks a text from one marker to the next.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    /// Moves past the next `marker` and returns what stood before it. Stays put if there is none.
    std::optional<std::string_view> upTo(std::string_view marker) {
        const std::size_t at = rest_.find(marker);
        if (at == std::string_view::npos) return std::nullopt;
        const std::string_view passed = rest_.substr(0, at);
        rest_.remove_prefix(at + marker.size());
        return passed;
    }

    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

}  // namespace game
