#include "account/profile/avatar_code.hpp"

#include <fmt/core.h>

#include "base/text.hpp"

namespace orlimar {
namespace {

constexpr int kNumberLimit = 100;
// No shorter address holds a code.
constexpr std::size_t kShortestCode = 7;

std::string_view CodeOf(const backend::Profile& profile) {
  return profile.contactEmails.empty() ? std::string_view() : profile.contactEmails.front();
}

// The second piece, where there is one that counts; otherwise `first`.
int CurrentNumber(const std::vector<std::string>& pieces, std::optional<int> first) {
  if (!first || pieces.size() <= 2) return first.value_or(kFirstAvatar);
  const int second = ParseInt(pieces[1]).value_or(kFirstAvatar);
  return second < kNumberLimit ? second : *first;
}

}  // namespace

std::string MakeAvatarCode(int oldNumber, int number, std::string_view domain) {
  return fmt::format("{}|{}|@{}", oldNumber, number, domain);
}

std::vector<std::string> SplitAvatarCode(std::string_view text) {
  if (text.empty()) return {};
  return Split(text.substr(0, text.find('@')), '|');
}

std::optional<int> AvatarNumberOf(const backend::Profile& profile) {
  const auto pieces = SplitAvatarCode(CodeOf(profile));
  if (pieces.empty()) return std::nullopt;
  return CurrentNumber(pieces, ParseInt(pieces[0]));
}

int OldAvatarNumberOf(const backend::Profile& profile) {
  const std::string_view code = CodeOf(profile);
  if (code.size() < kShortestCode) return kFirstAvatar;
  return ParseInt(SplitAvatarCode(code).front()).value_or(kFirstAvatar);
}

int FriendAvatarNumberOf(const backend::Profile& profile) {
  const std::string_view code = CodeOf(profile);
  return CurrentNumber(Split(code, '|'), ParseInt(code.substr(0, 1)));
}

}  // namespace orlimar
