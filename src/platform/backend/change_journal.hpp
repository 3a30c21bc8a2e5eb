#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "protocol/backend/envelope.hpp"

namespace orlimar {

// The changes that the server has not answered yet, in a file that outlives a kill, and whether each has gone to the
// server: until it has, no server can have applied it. It holds no session ticket.
class ChangeJournal {
 public:
  explicit ChangeJournal(std::filesystem::path file);

  // On disk when this returns. `sentAt` for a change that goes to the server at once, or may have gone then; without,
  // it is unsent. A change that is kept already stays as it is, and this returns false.
  bool Keep(const std::string& playerId, backend::Request change, std::optional<backend::UnixTime> sentAt);
  // Notes those of the changes that were unsent as going out at `time`: on disk when this returns, ahead of them.
  void Sending(const std::vector<std::string>& changeIds, backend::UnixTime time);
  // Notes a kept change as unsent again, for one that no server has applied since all its sendings were refused. On
  // disk when this returns.
  void Unsent(const std::string& changeId);
  void Forget(const std::string& changeId);
  // Oldest first.
  std::vector<backend::Request> Of(const std::string& playerId) const;

  // Kept, and never gone to the server.
  bool IsUnsent(const std::string& changeId) const;
  // When a kept change first went to the server. None for one unsent, and for one kept by an earlier version of the
  // app, which may have gone at any time since its making.
  std::optional<backend::UnixTime> SentAt(const std::string& changeId) const;

 private:
  struct Entry {
    std::string playerId;
    backend::Request change;
    std::optional<bool> unsent;
    std::optional<backend::UnixTime> sentAt;

    void Fields(auto& field) {
      field("playerId", playerId), field("change", change), field("unsent", unsent), field("sentAt", sentAt);
    }
  };

  const Entry* Find(const std::string& changeId) const;
  void Save() const;

  std::filesystem::path file;
  std::vector<Entry> entries;
};

}  // namespace orlimar
