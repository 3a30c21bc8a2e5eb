/*
 * Remembers the ids of changes so that a repeated one is recognised, and forgets old ids in the
 * background. Pruning starts with the event loop and keeps scheduling itself, one batch at a time.
 */
#include "server/backend/applied_changes.hpp"

#include "server/backend/checks.hpp"

namespace orlimar {
namespace {

constexpr std::size_t kLongestChangeId = 64;
constexpr double kPruneEvery = 3600;

}  // namespace

AppliedChanges::AppliedChanges(const ServerContext& context, Database& database, CommitQueue& commits)
    : clock(context.clock), loop(context.loop), database(database), commits(commits) {
  nextPrune = loop.After(0, [this] { Prune(); });
}

// The id is written in the same transaction as the change, and undone with it.
bool AppliedChanges::IsFirstTime(const std::string& changeId) {
  RequireLine(changeId, kLongestChangeId);
  // A known id makes the insert do nothing, so no row is counted.
  return database.Run("INSERT OR IGNORE INTO applied_changes VALUES (?, ?)",
                      {changeId, backend::ToUnixTime(clock.Now())}) > 0;
}

void AppliedChanges::Prune() {
  std::optional<std::string> last;
  commits.Write([&] {
    // The batch is bounded by id, not by age, so rows too young to delete cannot hold up the walk.
    // Past the last id there is no maximum, and `last` stays empty.
    last = database.Text("SELECT max(id) FROM (SELECT id FROM applied_changes WHERE id > ? ORDER BY id LIMIT ?)",
                         {walked, std::int64_t{kBatch}});
    if (!last) return;
    database.Run("DELETE FROM applied_changes WHERE id > ? AND id <= ? AND applied < ?",
                 {walked, *last, backend::ToUnixTime(clock.Now()) - kKeptSeconds});
  });
  // An empty `last` sends the walk back to the start after an hour's wait; otherwise the next
  // batch follows without delay.
  walked = last.value_or("");
  nextPrune = loop.After(last ? 0 : kPruneEvery, [this] { Prune(); });
}

}  // namespace orlimar
