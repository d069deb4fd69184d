#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

/// The message names the file and the cause.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}

    /// The fault lies in what the file holds, not in the disk or the folder.
    bool damaged;
};

/// A SQLite file that only its owner can read. Every call throws DatabaseError.
class Database {
public:
    using Cell = std::variant<int, double, std::string>;
    using Row = std::vector<Cell>;

    /// Makes the file and its folders if need be, and calls `load`, which may call reportDamage().
    /// A damaged file is kept under another name, and `load` is called again on a new one.
    Database(std::string path, const std::function<void(Database&)>& load);

    /// Runs one statement, each "?" standing for the next argument, and returns its rows.
    std::vector<Row> run(std::string_view sql, std::initializer_list<Cell> arguments = {});
    /// Throws the error that marks the file as damaged.
    [[noreturn]] void reportDamage() const;
    /// On return all that `changes` ran is on disk; on a throw, none of it.
    void transaction(const std::function<void()>& changes);

private:
    void open();
    void setAside(const DatabaseError& damage);
    void check(int result) const;

    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
