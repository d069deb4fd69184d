#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Database;

/// The settings store: values that last from one run to the next. An int, a float and a string are kept apart
/// under each key, and a missing one reads 0, 0 or "". Reads come from memory; changes reach the disk
/// together at the end of their frame.
class Store {
public:
    /// Opens or makes "settings.db" in `folder`. A damaged one is kept under another name and replaced by an
    /// empty one. Throws DatabaseError if there is none and none can be made.
    explicit Store(const std::string& folder);
    ~Store();

    int getInt(std::string_view key) const { return entry(key).whole; }
    float getFloat(std::string_view key) const { return entry(key).real; }
    /// Valid until the key is set again or the store is wiped.
    const std::string& getString(std::string_view key) const { return entry(key).text; }

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    /// Forgets every value.
    void wipe();

    /// Writes what has changed; the engine calls it at the end of each frame. If that fails, the file stays
    /// as it was, the values stay in memory, and a later call tries again.
    void flush();
    /// Why changes are not reaching the disk, worded for the player; empty while all is well.
    const std::string& problem() const { return problem_; }

private:
    struct Entry {
        int whole = 0;
        float real = 0;
        std::string text;
    };
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    const Entry& entry(std::string_view key) const;
    Entry& change(std::string_view key);
    void load(Database& database);
    void writeChanges();

    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries_;
    const Entry missing_;
    std::set<std::string> changed_;
    bool wiped_ = false;
    int flushesUntilRetry_ = 0;
    std::string problem_;
    /// Last, since opening it fills `entries_`.
    std::unique_ptr<Database> database_;
};

}  // namespace engine
