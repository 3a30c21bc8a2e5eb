/*
 * Keeps pending notifications in a list and mirrors it to a JSON file, which is read at
 * construction and rewritten whole when something is scheduled, cancelled or due. ShowDue takes
 * the due ones off the list and raises `shown` for those whose channel is registered with an
 * importance above 0. Channels are not in the file, so they must be registered anew in each run
 * before ShowDue is called.
 */
#include "platform/notifications/notifications.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/stored_json.hpp"

namespace orlimar {

using Json = nlohmann::ordered_json;

Notifications::Notifications(const Clock& clock, const std::filesystem::path& stateFolder)
    : clock(clock), file(stateFolder / kFileName) {
  try {
    Read();
  } catch (const Json::exception& error) {
    LogWarning("Ignoring {}: {}", file.string(), error.what());
    // Entries before the bad one were already added, so the half-read list goes as a whole.
    pending.clear();
  }
}

int Notifications::Schedule(LocalNotification notification) {
  notification.id = ++lastId;
  pending.push_back(std::move(notification));
  Save();
  return lastId;
}

bool Notifications::IsScheduled(int id) const { return std::ranges::count(pending, id, &LocalNotification::id) > 0; }

void Notifications::Cancel(int id) {
  // An unknown id erases nothing, and then the file is not written either.
  if (std::erase_if(pending, [id](const auto& notification) { return notification.id == id; })) Save();
}

void Notifications::CancelAll() {
  if (!std::exchange(pending, {}).empty()) Save();
}

void Notifications::ShowDue() {
  const auto isDue = [now = clock.Now()](const LocalNotification& notification) { return notification.due <= now; };
  std::vector<LocalNotification> due;
  std::ranges::copy_if(pending, std::back_inserter(due), isDue);
  // Copied out, erased and saved before anything is raised, so a listener may schedule or cancel
  // without disturbing the loop below. A due notification whose channel is unknown is forgotten
  // unseen.
  if (std::erase_if(pending, isDue)) Save();
  for (const LocalNotification& notification : due) {
    const auto channel = channels.find(notification.channel);
    if (channel != channels.end() && channel->second.importance > 0) shown.Raise(notification);
  }
}

void Notifications::Read() {
  for (const Json& entry : Json::parse(ReadFile(file).value_or("[]"))) {
    // Checked before the conversion, which would not complain about a number too large for its
    // type.
    if (!StoredNumberFits<int>(entry.at("id")) || !StoredNumberFits<std::uint32_t>(entry.at("due"))) {
      throw Json::out_of_range::create(406, "a number is out of range", &entry);
    }
    LocalNotification& notification = pending.emplace_back();
    entry.at("id").get_to(notification.id);
    entry.at("channel").get_to(notification.channel);
    entry.at("title").get_to(notification.title);
    entry.at("text").get_to(notification.text);
    entry.at("largeIcon").get_to(notification.largeIcon);
    notification.due = WallTime(std::chrono::seconds(entry.at("due").get<std::uint32_t>()));
    // New ids go on from the highest one read: with 3 and 7 in the file, the next Schedule returns
    // 8.
    lastId = std::max(lastId, notification.id);
  }
}

void Notifications::Save() const {
  Json json = Json::array();
  for (const LocalNotification& notification : pending) {
    json.push_back({{"id", notification.id},
                    {"channel", notification.channel},
                    {"title", notification.title},
                    {"text", notification.text},
                    {"largeIcon", notification.largeIcon},
                    {"due", std::chrono::system_clock::to_time_t(notification.due)}});
  }
  if (const auto error = WriteFileSafely(file, json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n")) {
    LogWarning("Cannot save {}: {}", file.string(), error.message());
  }
}

}  // namespace orlimar
