#pragma once

#include "server/context.hpp"
#include "server/store/commit_queue.hpp"

namespace orlimar {

// The ids of the changes that have been applied. Each is kept for kKeptSeconds, longer than an app sends a change
// again, and then forgotten, so that the database stops growing with play.
class AppliedChanges {
 public:
  // The app's limit, with a week's margin for a device clock that has been set back.
  static constexpr std::int64_t kKeptSeconds = backend::kChangeLifeSeconds + 7 * 24 * 3600;
  // The most ids that one turn of the loop looks at, in the order of the ids, when it walks through them.
  static constexpr int kBatch = 5000;

  AppliedChanges(const ServerContext& context, Database& database, CommitQueue& commits);

  // Notes the id in the running transaction: false when it is there already. Refuses an id that is not a line of at
  // most 64 bytes.
  bool IsFirstTime(const std::string& changeId);

 private:
  // Forgets those of the next batch that have served their time. A walk through all ids starts each hour.
  void Prune();

  const Clock& clock;
  EventLoop& loop;
  Database& database;
  CommitQueue& commits;
  Subscription nextPrune;
  // The last id that the walk has looked at; empty between walks.
  std::string walked;
};

}  // namespace orlimar
