/*
 * Wraps one SQLite file and begins a new one when the old is damaged. The constructor opens and
 * checks the file and lets `load` read it; if either reports damage, setAside() renames the file
 * and both steps run once more. After that, statements go through run(), singly or grouped by
 * transaction(). check() turns SQLite's result codes into DatabaseError and decides whether the
 * contents of the file are to blame, which is what the constructor acts on.
 */
#include "engine/store/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

/// How long to wait for another process that is writing the same file.
constexpr int kBusyMilliseconds = 250;

/// SQLite would make the file readable by all; its journal takes the rights of the file.
void createPrivately(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) return;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code folderError;
    // True only if a folder was made, so one that existed keeps its rights.
    if (std::filesystem::create_directories(folder, folderError))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) {
        // If the folder could not be made, open() merely reports a missing path, so the earlier
        // error is the more useful one.
        const std::string cause = folderError ? folderError.message() : std::strerror(errno);
        throw DatabaseError(fmt::format("{}: cannot be made: {}", path, cause), false);
    }
    close(file);
}

// SQLITE_STATIC means that the text is not copied: the cell must live until the statement is done,
// as the arguments of run() do.
int bindCell(sqlite3_stmt* statement, int place, const Database::Cell& cell) {
    if (const int* whole = std::get_if<int>(&cell)) return sqlite3_bind_int(statement, place, *whole);
    if (const double* real = std::get_if<double>(&cell)) return sqlite3_bind_double(statement, place, *real);
    const std::string& text = std::get<std::string>(cell);
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The type of the stored value decides, not that of the column. NULL becomes the double 0, so a
// caller that expects an int or a string there gets a variant of the wrong kind.
Database::Cell cellAt(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
        case SQLITE_FLOAT:
        case SQLITE_NULL: return sqlite3_column_double(statement, column);
        default:
            // The text is fetched before its length, since fetching may convert the value and
            // change the number of bytes.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }
}

}  // namespace

// `load` may run twice, the first time only in part, so it has to start from a clean state. A
// second failure goes to the caller.
Database::Database(std::string path, const std::function<void(Database&)>& load)
    : path_(std::move(path)), connection_(nullptr, sqlite3_close) {
    try {
        open();
        load(*this);
    } catch (const DatabaseError& error) {
        if (!error.damaged) throw;
        setAside(error);
        open();
        load(*this);
    }
}

void Database::open() {
    createPrivately(path_);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path_.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite usually hands out a connection even when opening fails. It is stored before the check
    // so that it gets closed and can supply the message.
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    // SQLite reads little of the file on opening, so this is also where one that is no database
    // shows itself. A sound file answers with the single row "ok".
    if (run("PRAGMA integrity_check(1)") != std::vector<Row>{{"ok"}}) reportDamage();
}

void Database::setAside(const DatabaseError& damage) {
    // Closed first, or SQLite would go on using the file under its new name.
    connection_.reset();
    std::string aside;
    std::error_code error;
    // Finds the first free number: if ".damaged-1" exists, the file becomes ".damaged-2", and
    // earlier ones are kept.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged-{}", path_, number);
    std::filesystem::rename(path_, aside, error);
    if (error)
        throw DatabaseError(fmt::format("{}, and it cannot be set aside: {}", damage.what(), error.message()),
                            false);
    // A journal left behind could be taken for that of the new file and played back into it. Often
    // there is none, so a failure here is ignored.
    std::filesystem::rename(path_ + "-journal", aside + "-journal", error);
    log::warning(fmt::format("{}; it is kept as {}, and a new one is begun", damage.what(), aside));
}

void Database::reportDamage() const {
    throw DatabaseError(path_ + ": the file is damaged", true);
}

std::vector<Database::Row> Database::run(std::string_view sql, std::initializer_list<Cell> arguments) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed along, so `sql` need not end in a zero. Only the first statement in it
    // is compiled.
    check(
        sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int place = 0;
    for (const Cell& argument : arguments) check(bindCell(statement, ++place, argument));

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(cellAt(statement, column));
    }
    // The loop ends on SQLITE_DONE as well as on an error, and only this check tells them apart.
    check(result);
    return rows;
}

void Database::transaction(const std::function<void()>& changes) {
    // Takes the write lock at once, so waiting for another process happens here and not halfway
    // through the changes. SQLite does not nest BEGIN, so `changes` must not start a transaction
    // itself.
    run("BEGIN IMMEDIATE");
    try {
        changes();
        run("COMMIT");
    } catch (...) {
        // Some failures have rolled back already, so this may fail in turn.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    std::string cause = sqlite3_errmsg(connection_.get());
    if (result == SQLITE_FULL) cause = "the disk is full";
    if (result == SQLITE_READONLY) cause = "the file or its folder is read-only";
    // Consulted only for the two codes that come from a system call, since for others it may be
    // left over from an earlier failure.
    const int systemError = sqlite3_system_errno(connection_.get());
    if ((result == SQLITE_IOERR || result == SQLITE_CANTOPEN) && systemError != 0)
        cause = std::strerror(systemError);
    // SQLITE_ERROR is a statement that does not fit the tables that the file has.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // Anything else, such as a file that stays locked or a full disk, does not count as damage, so
    // the constructor leaves the file in place.
    throw DatabaseError(fmt::format("{}: {}", path_, cause), damaged);
}

}  // namespace engine
