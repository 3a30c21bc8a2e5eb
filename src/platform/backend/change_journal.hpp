#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "protocol/backend/envelope.hpp"

namespace orlimar {

// The changes that the server has not answered yet, in a file that outlives a kill. It holds no session ticket.
class ChangeJournal {
 public:
  explicit ChangeJournal(std::filesystem::path file);

  // On disk when this returns. A change that is kept already stays as it is.
  void Keep(const std::string& playerId, backend::Request change);
  void Forget(const std::string& changeId);
  // Oldest first.
  std::vector<backend::Request> Of(const std::string& playerId) const;

 private:
  struct Entry {
    std::string playerId;
    backend::Request change;

    void Fields(auto& field) { field("playerId", playerId), field("change", change); }
  };

  void Save() const;

  std::filesystem::path file;
  std::vector<Entry> entries;
};

}  // namespace orlimar
