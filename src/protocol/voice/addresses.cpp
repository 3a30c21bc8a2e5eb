/*
 * Builds the SIP addresses of accounts and channels within one issuer and domain, recovers an
 * account name from its address, and fills login and join grants with these addresses.
 */
#include "protocol/voice/addresses.hpp"

#include <fmt/core.h>

namespace orlimar {
namespace {

constexpr std::size_t kLongestAccount = 64;

}  // namespace

std::string VoiceRealm::AccountAddress(std::string_view account) const {
  return fmt::format("sip:.{}.{}.@{}", issuer, account, domain);
}

std::string VoiceRealm::ChannelAddress(std::string_view channel) const {
  return fmt::format("sip:channel.{}.{}@{}", issuer, channel, domain);
}

std::optional<std::string> VoiceRealm::AccountOf(std::string_view address) const {
  // The address of an empty account measures the fixed text. For issuer "a" and domain "b" it is
  // "sip:.a..@b", 10 characters, and the name starts at 10 - 2 - 1 = 7.
  const std::size_t around = AccountAddress("").size();
  if (address.size() <= around || address.size() - around > kLongestAccount) return std::nullopt;
  const std::size_t before = around - std::string_view(".@").size() - domain.size();
  std::string account(address.substr(before, address.size() - around));
  // The name was cut out by lengths alone, so building the address again is what proves that the
  // text around it matches.
  return AccountAddress(account) == address ? std::optional(std::move(account)) : std::nullopt;
}

VoiceGrant VoiceGrant::Login(const VoiceRealm& realm, std::string_view account) {
  return {kLogin, realm.AccountAddress(account)};
}

VoiceGrant VoiceGrant::Join(const VoiceRealm& realm, std::string_view account, std::string_view channel) {
  return {kJoin, realm.AccountAddress(account), realm.ChannelAddress(channel)};
}

}  // namespace orlimar
