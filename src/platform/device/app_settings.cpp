/*
 * Reads and writes the settings file through one table, kSettings, which ties each name in the
 * file to a field and to the rule for its values. Load writes the defaults when there is no file;
 * otherwise ReadSettings gives back either complete settings or the reason why the file cannot be
 * used. A Fault ends in an error in the log and the defaults, so the caller always gets settings
 * that keep the rules.
 */
#include "platform/device/app_settings.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <variant>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "platform/device/device.hpp"
#include "platform/device/folders.hpp"

namespace orlimar {
namespace {

using Json = nlohmann::ordered_json;

// The text of kPieceCodes below spells this number out, so the two have to change together.
constexpr std::size_t kPieceCount = 22;

// `wanted` ends the sentence "... must be" in the log, so it has to read on from there.
struct Rule {
  bool (*accepts)(const std::string& value);
  const char* wanted;
};

constexpr Rule kAnyText{[](const std::string&) { return true; }, "a text in quotes"};
// An empty value passes here and in the next rule, because it has a meaning of its own for these
// settings.
constexpr Rule kWebAddress{[](const std::string& value) { return value.empty() || IsWebAddress(value); },
                           "\"\" or an address that starts with http:// or https://"};
constexpr Rule kSocketAddress{
    [](const std::string& value) { return value.empty() || value.starts_with("ws://") || value.starts_with("wss://"); },
    "\"\" or an address that starts with ws:// or wss://"};
// As many characters as bytes means that each character is a single byte, and the set finds
// repeats: a code used twice leaves 21 members and fails.
constexpr Rule kPieceCodes{[](const std::string& value) {
                             return value.size() == kPieceCount && CountCharacters(value) == kPieceCount &&
                                    std::set(value.begin(), value.end()).size() == kPieceCount;
                           },
                           "22 different ASCII characters"};
// DeviceLayer parses this setting again and takes the result without a check, so the rule must
// accept nothing that ParsePermissionAnswer refuses.
constexpr Rule kPermission{[](const std::string& value) { return ParsePermissionAnswer(value).has_value(); },
                           R"("granted", "denied" or "denied_for_good")"};

// `field` points to a member rather than to a value, so the same table serves for reading into one
// AppSettings and writing out of another.
struct Setting {
  const char* name;
  std::string AppSettings::*field;
  Rule rule = kAnyText;
};

// The ordered JSON type keeps this order in the file that WriteDefaults makes. A name changed here
// turns the old one in a player's file into an unknown setting, and its value is no longer used.
constexpr Setting kSettings[] = {
    {"serverAddress", &AppSettings::serverAddress, kSocketAddress},
    {"serverCertificateFile", &AppSettings::serverCertificateFile},
    {"presenceAddress", &AppSettings::presenceAddress, kSocketAddress},
    {"roomServerAddress", &AppSettings::roomServerAddress, kSocketAddress},
    {"voiceAddress", &AppSettings::voiceAddress, kSocketAddress},
    {"voiceIssuer", &AppSettings::voiceIssuer},
    {"voiceDomain", &AppSettings::voiceDomain},
    {"packageName", &AppSettings::packageName},
    {"linkAddress", &AppSettings::linkAddress, kWebAddress},
    {"invitationAddress", &AppSettings::invitationAddress, kWebAddress},
    {"contactDomain", &AppSettings::contactDomain},
    {"photoStoreAddress", &AppSettings::photoStoreAddress},
    {"promotionDataAddress", &AppSettings::promotionDataAddress, kWebAddress},
    {"storeAddress", &AppSettings::storeAddress, kWebAddress},
    {"partnerStoreAddress", &AppSettings::partnerStoreAddress, kWebAddress},
    {"makerAddress", &AppSettings::makerAddress, kWebAddress},
    {"socialGroupAddress", &AppSettings::socialGroupAddress, kWebAddress},
    {"feedbackAddress", &AppSettings::feedbackAddress, kWebAddress},
    {"bannerAdUnit", &AppSettings::bannerAdUnit},
    {"interstitialAdUnit", &AppSettings::interstitialAdUnit},
    {"rewardedAdUnit", &AppSettings::rewardedAdUnit},
    {"adMediationKey", &AppSettings::adMediationKey},
    {"pieceCodes", &AppSettings::pieceCodes, kPieceCodes},
    {"microphonePermission", &AppSettings::microphonePermission, kPermission},
};

// Why a file of settings cannot be used.
struct Fault {
  std::string reason;
};

// The settings belong together (a server and the codes it shares with the app), so one wrong value is a fault of the
// whole file rather than a mix of the player's settings and the defaults.
std::variant<AppSettings, Fault> ReadSettings(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return Fault{"it cannot be read"};
  Json json;
  try {
    json = Json::parse(*text);
  } catch (const Json::exception& error) {
    // After the library's own tag come the line, the column and what was expected there.
    const std::string_view message = error.what();
    return Fault{std::string(Trim(message.substr(message.find(']') + 1)))};
  }
  // A list or a bare number is valid JSON too, so it gets past the parser.
  if (!json.is_object()) return Fault{"line 1 must open the settings with {"};

  // Starts out with the defaults, which is how a setting missing from the file keeps its own.
  AppSettings settings;
  for (const auto& [name, value] : json.items()) {
    const auto* const setting = std::ranges::find(kSettings, name, &Setting::name);
    // An unknown name is only worth a warning; the rest of the file is still read.
    if (setting == std::end(kSettings)) {
      LogWarning("{}: there is no setting \"{}\"", file.string(), name);
    } else if (value.is_string() && setting->rule.accepts(value.get<std::string>())) {
      value.get_to(settings.*setting->field);
    } else {
      return Fault{fmt::format("\"{}\" must be {}", name, setting->rule.wanted)};
    }
  }
  return settings;
}

void WriteDefaults(const std::filesystem::path& file) {
  const AppSettings defaults;
  Json json;
  for (const Setting& setting : kSettings) json[setting.name] = defaults.*setting.field;
  // A failure costs no more than the file: Load returns the defaults either way.
  if (const auto error = WriteFileSafely(file, json.dump(2) + "\n")) {
    LogWarning("Cannot write {}: {}", file.string(), error.message());
  }
}

}  // namespace

AppSettings AppSettings::Load(const std::filesystem::path& configFolder) {
  const std::filesystem::path file = configFolder / kFileName;
  // If the question itself fails, the file may exist, so it goes on to the reading and the
  // defaults are not written over it.
  if (std::error_code error; !std::filesystem::exists(file, error) && !error) {
    WriteDefaults(file);
    return {};
  }

  std::variant<AppSettings, Fault> read = ReadSettings(file);
  if (auto* settings = std::get_if<AppSettings>(&read)) return std::move(*settings);
  // The file stays as it is, so that what the player wrote there is not lost.
  LogError("{}: {}. Going on with the defaults; mend the file, or delete it to have them written.", file.string(),
           std::get<Fault>(read).reason);
  return {};
}

}  // namespace orlimar
