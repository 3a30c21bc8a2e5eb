#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What a voice client and the relay say to each other: text for control, binary for sound. A link is one login, which
// is in one channel at most; closing it logs out.
namespace orlimar::voice {

inline constexpr char kPath[] = "/api2";

// Sound is mono and 16-bit, and travels as one Opus packet for each frame.
inline constexpr int kSampleRate = 16'000;
inline constexpr int kFrameSamples = 320;
inline constexpr double kFrameSeconds = static_cast<double>(kFrameSamples) / kSampleRate;
inline constexpr std::size_t kLongestPacket = 400;

// Energy runs from 0 to 1; from here up it is speech.
inline constexpr double kSpeechEnergy = 0.1;

// The link closes when this is refused.
struct Login {
  static constexpr std::string_view kType = "Login";
  std::string account;
  std::string displayName;
  std::string token;
  void Fields(auto& field) { field("account", account), field("displayName", displayName), field("token", token); }
};

// Answered by Joined or JoinRefused.
struct Join {
  static constexpr std::string_view kType = "Join";
  std::string channel;
  bool audio = true;
  std::string token;
  void Fields(auto& field) { field("channel", channel), field("audio", audio), field("token", token); }
};

// Always answered by Left.
struct Leave {
  static constexpr std::string_view kType = "Leave";
};

struct ReportEnergy {
  static constexpr std::string_view kType = "ReportEnergy";
  double energy = 0;
  void Fields(auto& field) { field("energy", energy); }
};

using Request = std::variant<ReportEnergy, Login, Join, Leave>;

struct LoggedIn {
  static constexpr std::string_view kType = "LoggedIn";
};

// Added follows for the joiner, then for each participant who was there already.
struct Joined {
  static constexpr std::string_view kType = "Joined";
};

struct JoinRefused {
  static constexpr std::string_view kType = "JoinRefused";
  std::string reason;
  void Fields(auto& field) { field("reason", reason); }
};

struct Left {
  static constexpr std::string_view kType = "Left";
};

struct Added {
  static constexpr std::string_view kType = "Added";
  // Stands for the participant in every later message.
  std::uint32_t id = 0;
  std::string account;
  std::string displayName;
  bool inAudio = false;
  void Fields(auto& field) {
    field("id", id), field("account", account), field("displayName", displayName), field("inAudio", inAudio);
  }
};

struct Removed {
  static constexpr std::string_view kType = "Removed";
  std::uint32_t id = 0;
  void Fields(auto& field) { field("id", id); }
};

struct EnergyChanged {
  static constexpr std::string_view kType = "EnergyChanged";
  std::uint32_t id = 0;
  double energy = 0;
  void Fields(auto& field) { field("id", id), field("energy", energy); }
};

using Notice = std::variant<EnergyChanged, LoggedIn, Joined, JoinRefused, Left, Added, Removed>;

std::string WriteRequest(const Request& request);
std::string WriteNotice(const Notice& notice);
std::optional<Request> ReadRequest(std::string_view text);
std::optional<Notice> ReadNotice(std::string_view text);

// A client sends the bare packet; the relay puts the speaker's id before it, in four bytes, the lowest first.
struct RelayedPacket {
  std::uint32_t speaker = 0;
  std::string_view packet;
};

std::string WritePacket(const RelayedPacket& relayed);
// The result points into `bytes`.
std::optional<RelayedPacket> ReadPacket(std::string_view bytes);

}  // namespace orlimar::voice
