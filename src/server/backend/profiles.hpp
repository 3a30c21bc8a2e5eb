#pragma once

#include "server/backend/call_table.hpp"
#include "server/store/database.hpp"

namespace orlimar {

// What others see of a player, and the data that only the player reads.
class Profiles {
 public:
  Profiles(Database& database, const Clock& clock) : database(database), clock(clock) {}

  void AddCalls(CallTable& calls);

  // Refuses an unknown id.
  backend::Profile Read(const PlayerId& player, const backend::ProfileParts& parts = {});

 private:
  enum Writer { kPlayer, kServer };

  void AddDataCalls(CallTable& calls);
  backend::TextMap ReadData(const PlayerId& player, Writer writer, const std::vector<std::string>& keys);
  void WriteData(const PlayerId& player, Writer writer, const backend::TextMap& data);

  Database& database;
  const Clock& clock;
};

}  // namespace orlimar
