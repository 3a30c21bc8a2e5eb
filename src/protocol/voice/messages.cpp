/*
 * Passes voice control messages through the shared codec as text, and packs sound as bytes behind
 * the speaker's id.
 */
#include "protocol/voice/messages.hpp"

#include "protocol/codec.hpp"

namespace orlimar::voice {
namespace {

constexpr std::size_t kLongestRequest = 4 * 1024;
constexpr std::size_t kIdBytes = sizeof(RelayedPacket::speaker);

}  // namespace

std::string WriteRequest(const Request& request) { return wire::Encode(request); }
std::string WriteNotice(const Notice& notice) { return wire::Encode(notice); }

std::optional<Request> ReadRequest(std::string_view text) {
  return text.size() <= kLongestRequest ? wire::Decode<Request>(text) : std::nullopt;
}

std::optional<Notice> ReadNotice(std::string_view text) { return wire::Decode<Notice>(text); }

std::string WritePacket(const RelayedPacket& relayed) {
  std::string bytes;
  bytes.reserve(kIdBytes + relayed.packet.size());
  // Shifting fixes the byte order whatever the machine's own is: speaker 258 becomes the bytes 2,
  // 1, 0, 0.
  for (std::size_t i = 0; i < kIdBytes; ++i) bytes += static_cast<char>(relayed.speaker >> (8 * i));
  bytes += relayed.packet;
  return bytes;
}

std::optional<RelayedPacket> ReadPacket(std::string_view bytes) {
  // With a four-byte id and packets of at most 400 bytes, lengths from 5 to 404 pass; an id with
  // no sound after it does not.
  if (bytes.size() <= kIdBytes || bytes.size() > kIdBytes + kLongestPacket) return std::nullopt;
  RelayedPacket relayed{.packet = bytes.substr(kIdBytes)};
  // Going through an unsigned byte keeps values from 0x80 up from spreading their sign into the
  // higher bytes.
  for (std::size_t i = 0; i < kIdBytes; ++i)
    relayed.speaker |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
  return relayed;
}

}  // namespace orlimar::voice
