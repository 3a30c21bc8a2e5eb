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
  // The most ids that one transaction forgets; more wait for the next turn of the loop.
  static constexpr int kBatch = 5000;

  AppliedChanges(const ServerContext& context, Database& database, CommitQueue& commits);

  // Notes the id in the running transaction: false when it is there already. Refuses an id that is not a line of at
  // most 64 bytes.
  bool IsFirstTime(const std::string& changeId);

 private:
  // Forgets a batch of the ids that have served their time, and keeps doing so now and then.
  void Prune();

  const Clock& clock;
  EventLoop& loop;
  Database& database;
  CommitQueue& commits;
  Subscription nextPrune;
};

}  // namespace orlimar
