#include "server/store/database.hpp"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <fstream>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/start_error.hpp"
#include "server/store/schema.hpp"

namespace orlimar {
namespace {

constexpr int kBusyMilliseconds = 1000;
// A log's header: eight big-endian words, of which the first is the mark below, with a last bit that tells the order of
// the words that the checksum adds up, and the last two are the checksum of the six before.
constexpr std::size_t kLogHeaderBytes = 32;
constexpr std::size_t kLogChecksumAt = 24;
constexpr std::uint32_t kLogMark = 0x377f0682;

std::uint32_t Word(const unsigned char* bytes, bool bigEndian) {
  std::uint32_t word = 0;
  for (int at = 0; at < 4; ++at) word = word << 8 | bytes[bigEndian ? at : 3 - at];
  return word;
}

// SQLite passes over a write-ahead log whose header is damaged, and deletes it on closing: with it would go all that
// was committed since the last checkpoint. So it is looked at first, by the checksum that its header ends with.
bool HasDamagedLog(const std::filesystem::path& file) {
  const std::filesystem::path log = file.string() + "-wal";
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(log, error);
  if (error || size == 0) return false;
  std::array<unsigned char, kLogHeaderBytes> header{};
  std::ifstream(log, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size());
  const std::uint32_t mark = Word(header.data(), true);
  if (size < kLogHeaderBytes || (mark & ~1u) != kLogMark) return true;
  const bool bigEndian = (mark & 1) != 0;
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  for (std::size_t at = 0; at < kLogChecksumAt; at += 8) {
    first += Word(&header[at], bigEndian) + second;
    second += Word(&header[at + 4], bigEndian) + first;
  }
  return first != Word(&header[kLogChecksumAt], true) || second != Word(&header[kLogChecksumAt + 4], true);
}

}  // namespace

Rows::~Rows() { statement.tryReset(); }
bool Rows::Next() { return statement.executeStep(); }
std::int64_t Rows::Int(int column) const { return statement.getColumn(column).getInt64(); }
std::string Rows::Text(int column) const { return statement.getColumn(column).getString(); }
bool Rows::IsNull(int column) const { return statement.isColumnNull(column); }

Database::Database(const std::filesystem::path& file, Durability durability) {
  try {
    Open(file, durability);
  } catch (const std::exception& error) {
    throw StartError(fmt::format("Cannot use the database {}: {}.", file.string(), error.what()));
  }
}

Database::~Database() = default;

void Database::Open(const std::filesystem::path& file, Durability durability) {
  // Made here so that only its owner can read it.
  const bool isNew = !std::filesystem::exists(file);
  if (isNew) {
    if (const std::error_code error = WriteFileSafely(file, "")) throw std::system_error(error);
  }
  if (HasDamagedLog(file)) throw std::runtime_error("its write-ahead log, in the -wal file beside it, is damaged");
  connection = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE, kBusyMilliseconds);
  if (sqlite3_db_readonly(connection->getHandle(), "main")) throw std::runtime_error("it cannot be written");
  const std::int64_t version = Int("PRAGMA user_version").value();
  if (version > kSchemaVersion) throw std::runtime_error("it was written by a newer server");
  if (Text("PRAGMA quick_check(1)") != "ok") throw std::runtime_error("it is damaged");

  connection->exec(durability == Durability::kPowerCut ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
  connection->exec("PRAGMA journal_mode = WAL; PRAGMA temp_store = MEMORY; PRAGMA cache_size = -16000");
  // After a kill the log may hold everything; from here on the database file does.
  connection->exec("PRAGMA wal_checkpoint(TRUNCATE)");
  if (version == 0 && !isNew) LogError("The database {} was empty; it starts again with no accounts.", file.string());
  if (version == 0)
    connection->exec(fmt::format("BEGIN; {} PRAGMA user_version = {}; COMMIT", kSchema, kSchemaVersion));
  for (std::int64_t from = version == 0 ? kSchemaVersion : version; from < kSchemaVersion; ++from) {
    connection->exec(fmt::format("BEGIN; {} PRAGMA user_version = {}; COMMIT", kUpgrades[from - 1], from + 1));
  }
}

Rows Database::Query(Sql sql, Arguments arguments) {
  std::unique_ptr<SQLite::Statement>& statement = prepared[sql.text];
  if (!statement) statement = std::make_unique<SQLite::Statement>(*connection, sql.text);
  int place = 0;
  for (const auto& argument : arguments) {
    if (const auto* text = std::get_if<std::string_view>(&argument)) {
      statement->bind(++place, std::string(*text));
    } else {
      statement->bind(++place, std::get<std::int64_t>(argument));
    }
  }
  return Rows(*statement);
}

int Database::Run(Sql sql, Arguments arguments) {
  Query(sql, arguments).Next();
  return connection->getChanges();
}

std::optional<std::int64_t> Database::Int(Sql sql, Arguments arguments) {
  Rows rows = Query(sql, arguments);
  return rows.Next() && !rows.IsNull(0) ? std::optional(rows.Int(0)) : std::nullopt;
}

std::optional<std::string> Database::Text(Sql sql, Arguments arguments) {
  Rows rows = Query(sql, arguments);
  return rows.Next() && !rows.IsNull(0) ? std::optional(rows.Text(0)) : std::nullopt;
}

std::vector<std::string> Database::Texts(Sql sql, Arguments arguments) {
  std::vector<std::string> texts;
  for (Rows rows = Query(sql, arguments); rows.Next();) texts.push_back(rows.Text(0));
  return texts;
}

bool Database::InTransaction() const { return sqlite3_get_autocommit(connection->getHandle()) == 0; }

}  // namespace orlimar
