/*
 * Keeps settings in memory and carries their changes over to a SQLite table. load() fills
 * `entries_` while the database opens; after that the setters record altered keys in `changed_`,
 * and wipe() sets `wiped_`. flush() writes both in one transaction and clears these marks only
 * once it has succeeded, so a failed write loses nothing.
 */
#include "engine/store/store.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/store/database.h"

namespace engine {
namespace {

/// About two seconds of frames, so that a full disk does not slow every one of them.
constexpr int kFlushesBetweenRetries = 120;

}  // namespace

Store::Store(const std::string& folder)
    : database_(std::make_unique<Database>(folder + "/settings.db", std::bind_front(&Store::load, this))) {}

Store::~Store() {
    // Ends any pause after a failure, or the last flush could return without trying.
    flushesUntilRetry_ = 0;
    flush();
}

void Store::load(Database& database) {
    // Database calls this again on a new file after damage, when the first try may have filled in
    // some entries.
    entries_.clear();
    database.run(
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, whole INT, real REAL, text TEXT)");
    for (Database::Row& row : database.run("SELECT key, whole, real, text FROM settings")) {
        // A cell of another type than expected, such as a NULL in `whole` or `text`, counts as
        // damage to the file.
        try {
            entries_[std::get<std::string>(row[0])] = {std::get<int>(row[1]),
                                                       static_cast<float>(std::get<double>(row[2])),
                                                       std::move(std::get<std::string>(row[3]))};
        } catch (const std::bad_variant_access&) {
            database.reportDamage();
        }
    }
}

const Store::Entry& Store::entry(std::string_view key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? missing_ : found->second;
}

// The setters come here only if the value differs, so setting the same one in every frame causes
// no writes.
Store::Entry& Store::change(std::string_view key) {
    return entries_[*changed_.emplace(key).first];
}

void Store::setInt(std::string_view key, int value) {
    if (getInt(key) != value) change(key).whole = value;
}

void Store::setFloat(std::string_view key, float value) {
    if (getFloat(key) != value) change(key).real = value;
}

void Store::setString(std::string_view key, std::string_view value) {
    if (getString(key) != value) change(key).text = value;
}

void Store::wipe() {
    entries_.clear();
    changed_.clear();
    wiped_ = true;
}

void Store::flush() {
    if (changed_.empty() && !wiped_) return;
    // After a failure the counter is 120: the next 119 calls return here, and the 120th brings it
    // to 0 and tries again.
    if (flushesUntilRetry_ > 0 && --flushesUntilRetry_ > 0) return;
    try {
        database_->transaction([this] { writeChanges(); });
        changed_.clear();
        wiped_ = false;
        problem_.clear();
    } catch (const DatabaseError& error) {
        const std::string problem = fmt::format("Progress cannot be saved. {}", error.what());
        // Logged only when the wording changes, or a lasting fault would fill the log with every
        // retry.
        if (problem != problem_) log::error(problem);
        problem_ = problem;
        flushesUntilRetry_ = kFlushesBetweenRetries;
    }
}

void Store::writeChanges() {
    // The deletion comes first, so values set after wipe() survive it.
    if (wiped_) database_->run("DELETE FROM settings");
    for (const std::string& key : changed_) {
        const Entry& values = entry(key);
        // REPLACE swaps the whole row, so all three values are written even if only one changed.
        database_->run("REPLACE INTO settings VALUES (?, ?, ?, ?)",
                       {key, values.whole, values.real, values.text});
    }
}

}  // namespace engine
