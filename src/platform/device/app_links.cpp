/*
 * Checks texts from outside against the two forms of invitation link and passes on those that fit.
 * Receive parses a text, then raises the link at once if somebody listens or queues it if nobody
 * does. Collect feeds the texts of later starts through the same path, and OnLinkReceived empties
 * the queue to its new listener.
 */
#include "platform/device/app_links.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "net/address.hpp"

namespace orlimar {
namespace {

constexpr std::string_view kAfterScheme = "://";
constexpr std::size_t kShownBytes = 80;

// The same address with the app's own scheme, as the desktop's handler passes it on.
std::string InAppScheme(std::string_view address) {
  const std::size_t schemeEnd = address.find(kAfterScheme);
  return schemeEnd == address.npos ? std::string() : std::string(kAppLinkScheme).append(address.substr(schemeEnd));
}

// The rest of `text` after `base` in either form, or nothing.
std::optional<std::string_view> After(std::string_view text, std::string_view base) {
  // Each text starts with the empty text, so an address left empty in the settings would otherwise
  // match everything.
  if (base.empty()) return std::nullopt;
  for (const std::string& form : {std::string(base), InAppScheme(base)}) {
    // The result is a view into `text` and lives no longer than it does.
    if (!form.empty() && text.starts_with(form)) return text.substr(form.size());
  }
  return std::nullopt;
}

bool IsTableCode(std::string_view code) {
  return code.size() == kTableCodeLength && std::ranges::all_of(code, [](char letter) {
           return kTableCodeAlphabet.find(letter) != kTableCodeAlphabet.npos;
         });
}

// Enough of an outside text to know it again in the log, and nothing that could upset the log.
std::string ShownInLog(std::string_view text) {
  std::string shown(text.substr(0, kShownBytes));
  for (char& letter : shown) {
    if (letter < '!' || letter > '~') letter = '?';
  }
  return text.size() > kShownBytes ? shown + "..." : shown;
}

}  // namespace

std::optional<AppLink> ParseAppLink(std::string_view text, const AppSettings& settings) {
  // Spaces, control characters and bytes beyond ASCII end the matter here, before any comparison.
  if (text.size() > kMaxAppLinkBytes || !std::ranges::all_of(text, [](char c) { return c >= '!' && c <= '~'; })) {
    return std::nullopt;
  }
  // The rest must be empty: the invitation address with anything after it is no invitation.
  if (const auto rest = After(text, settings.invitationAddress); rest && rest->empty()) {
    return AppLink{.address = std::string(text)};
  }
  // An empty link address stays empty, and After then finds nothing. Otherwise "ABC234" after
  // "roomid=" is a code, while "ABC230" is not, for the alphabet has no 0, and "ABC234&a=1" is too
  // long.
  const std::string table = settings.linkAddress.empty() ? "" : JoinAddress(settings.linkAddress, "/?roomid=");
  if (const auto code = After(text, table); code && IsTableCode(*code)) {
    return AppLink{.address = std::string(text), .tableCode = std::string(*code)};
  }
  return std::nullopt;
}

void AppLinks::Receive(std::string_view text) {
  std::optional<AppLink> link = ParseAppLink(text, settings);
  if (!link) return LogWarning("Ignored \"{}\": it is not one of the game's invitation links", ShownInLog(text));
  if (linkReceived.HasListeners()) return linkReceived.Raise(*link);
  // With room for four, a fifth link pushes out the first.
  if (waiting.size() == kMaxWaiting) {
    LogWarning("Nobody has taken the link {} yet; it gives way to a newer one", waiting.front().address);
    waiting.pop_front();
  }
  waiting.push_back(std::move(*link));
}

void AppLinks::Collect() {
  for (const std::string& text : lock.TakeHandedOver()) Receive(text);
}

void AppLinks::OnLinkReceived(const Tracked& subscriber, std::function<void(const AppLink&)> listener) {
  linkReceived.Connect(subscriber, std::move(listener));
  // The listener is connected before the queue is played to it. The exchange empties the queue
  // first, so each waiting link is raised once.
  for (const AppLink& link : std::exchange(waiting, {})) linkReceived.Raise(link);
}

}  // namespace orlimar
