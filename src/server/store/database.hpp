#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace orlimar {

// The rows of a query. Finish with one before running the same SQL again.
class Rows {
 public:
  explicit Rows(SQLite::Statement& statement) : statement(statement) {}
  Rows(const Rows&) = delete;
  ~Rows();

  bool Next();
  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  SQLite::Statement& statement;
};

// The server's one database. Failures throw.
class Database {
 public:
  // Only a constant converts to this, so no input can ever become part of a statement.
  struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
  };
  using Arguments = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

  enum class Durability {
    kPowerCut,  // A commit waits for the disk.
    kKill,      // A commit is only handed to the operating system.
  };

  // Makes the file if there is none. Throws StartError for one that is unwritable, damaged or from a newer server.
  Database(const std::filesystem::path& file, Durability durability);
  ~Database();

  Rows Query(Sql sql, Arguments arguments = {});
  // The number of rows changed.
  int Run(Sql sql, Arguments arguments = {});
  // The first column: of the first row, if there is one, or of all.
  std::optional<std::int64_t> Int(Sql sql, Arguments arguments = {});
  std::optional<std::string> Text(Sql sql, Arguments arguments = {});
  std::vector<std::string> Texts(Sql sql, Arguments arguments = {});

  bool InTransaction() const;

 private:
  void Open(const std::filesystem::path& file, Durability durability);

  std::unique_ptr<SQLite::Database> connection;
  std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> prepared;
};

}  // namespace orlimar
