#pragma once

#include <filesystem>
#include <string>

#include "protocol/voice/addresses.hpp"

namespace orlimar {

// Addresses and service ids, from "settings.json" in the config folder. To add one, give it a field here and a line
// in app_settings.cpp.
struct AppSettings {
  static constexpr const char* kFileName = "settings.json";

  // Writes the defaults if there is no file; a setting that the file leaves out keeps its default. A damaged file,
  // or one with a wrong value, is left as it is: the log names it and the place, and the defaults are used.
  static AppSettings Load(const std::filesystem::path& configFolder);

  // Such as "ws://host:4000". Empty: the server runs inside the app.
  std::string serverAddress;
  // A PEM file of certificates to trust for "wss", besides the system's.
  std::string serverCertificateFile;
  // Empty: the same server.
  std::string presenceAddress;
  std::string roomServerAddress;
  std::string voiceAddress;
  // The server must have the same.
  std::string voiceIssuer = VoiceRealm().issuer;
  std::string voiceDomain = VoiceRealm().domain;

  std::string packageName = "example.orlimar";
  std::string linkAddress = "https://orlimar.example/";
  std::string invitationAddress = "https://orlimar.example/invite";
  std::string contactDomain = "players.invalid";
  std::string photoStoreAddress = "art:photos/";
  std::string promotionDataAddress;

  // Pages that buttons open. An empty one opens nothing.
  std::string storeAddress;
  std::string partnerStoreAddress;
  std::string makerAddress;
  std::string socialGroupAddress;
  std::string feedbackAddress;

  // An empty unit stands for the matching test unit.
  std::string bannerAdUnit;
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
  std::string adMediationKey = "00000000";

  // One character for each piece of a pending coin record, largest first. The server must have the same.
  std::string pieceCodes = "abcdefghijklmnopqrstuv";

  // A desktop does not ask, so this answers for it: "granted", "denied" or "denied_for_good".
  std::string microphonePermission = "granted";

  bool operator==(const AppSettings&) const = default;
};

}  // namespace orlimar
