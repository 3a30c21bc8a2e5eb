/*
 * Keeps the entries in memory and mirrors them to one file. The constructor loads the list, and
 * from then on the file is only written, as a whole, by Save. Keep, Sending and Unsent save when
 * they have altered an entry, while Forget may leave the file behind the list. Lookups go by
 * change id and read memory alone.
 */
#include "platform/backend/change_journal.hpp"

#include <algorithm>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/text.hpp"

namespace orlimar {

// An entry a line, so that damage costs only the lines it touches.
ChangeJournal::ChangeJournal(std::filesystem::path journal) : file(std::move(journal)) {
  bool damaged = false;
  for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
    std::optional<Entry> entry = wire::Decode<Entry>(line);
    // An entry without a change id counts as damage too, since nothing could look it up or forget
    // it.
    if (entry && entry->change.changeId) {
      entries.push_back(std::move(*entry));
    } else if (!line.empty()) {
      damaged = true;
    }
  }
  if (!damaged) return;
  LogError("{} is damaged: setting it aside and keeping what can be read", file.string());
  // Comes before Save, which writes to the same path and would replace the damaged content.
  if (const std::error_code error = SetAside(file)) LogError("Cannot set {} aside: {}", file.string(), error.message());
  Save();
}

bool ChangeJournal::Keep(const std::string& playerId, backend::Request change,
                         std::optional<backend::UnixTime> sentAt) {
  if (Find(change.changeId.value_or(""))) return false;
  change.ticket.reset();
  // Sets one of the two marks: with a `sentAt` of 100 the entry holds that time and no `unsent`,
  // without one it holds `unsent` true and no time.
  entries.push_back({playerId, std::move(change), sentAt ? std::nullopt : std::optional(true), sentAt});
  Save();
  return true;
}

void ChangeJournal::Sending(const std::vector<std::string>& changeIds, backend::UnixTime time) {
  bool changed = false;
  for (Entry& entry : entries) {
    // Only a first sending is noted. A change sent at 100 and again at 200 keeps 100, so sending
    // again does not lengthen its life.
    if (!entry.unsent.value_or(false) || std::ranges::find(changeIds, entry.change.changeId) == changeIds.end()) {
      continue;
    }
    entry.unsent.reset();
    entry.sentAt = time;
    changed = true;
  }
  if (changed) Save();
}

void ChangeJournal::Unsent(const std::string& changeId) {
  const auto entry = std::ranges::find_if(entries, [&](const Entry& kept) { return kept.change.changeId == changeId; });
  if (entry == entries.end() || entry->unsent.value_or(false)) return;
  entry->unsent = true;
  // With the time gone and `unsent` set, the next Sending stamps the entry afresh.
  entry->sentAt.reset();
  Save();
}

void ChangeJournal::Forget(const std::string& changeId) {
  const auto entry = std::ranges::find_if(entries, [&](const Entry& kept) { return kept.change.changeId == changeId; });
  if (entry == entries.end()) return;
  // A copy, because erasing the entry ends the life of its string.
  const std::string playerId = entry->playerId;
  entries.erase(entry);
  // An answered change that stays in the file is at worst sent again, so a run of answers is saved once.
  if (std::ranges::count(entries, playerId, &Entry::playerId) == 0) Save();
}

std::vector<backend::Request> ChangeJournal::Of(const std::string& playerId) const {
  std::vector<backend::Request> changes;
  for (const Entry& entry : entries) {
    if (entry.playerId == playerId) changes.push_back(entry.change);
  }
  return changes;
}

bool ChangeJournal::IsUnsent(const std::string& changeId) const {
  const Entry* entry = Find(changeId);
  return entry && entry->unsent.value_or(false);
}

std::optional<backend::UnixTime> ChangeJournal::SentAt(const std::string& changeId) const {
  const Entry* entry = Find(changeId);
  return entry ? entry->sentAt : std::nullopt;
}

const ChangeJournal::Entry* ChangeJournal::Find(const std::string& changeId) const {
  const auto entry = std::ranges::find_if(entries, [&](const Entry& kept) { return kept.change.changeId == changeId; });
  // Points into `entries`, so it holds only until the list next changes.
  return entry == entries.end() ? nullptr : &*entry;
}

void ChangeJournal::Save() const {
  std::string text;
  for (const Entry& entry : entries) text += wire::Encode(entry) + '\n';
  if (const std::error_code error = WriteFileSafely(file, text)) {
    LogError("Could not write {}: {}", file.string(), error.message());
  }
}

}  // namespace orlimar
