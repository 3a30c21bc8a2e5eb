// The files that the app and the server read back at a start, damaged in any way: the first byte, from '0', picks the
// file, and the rest is its content. Each reader must start from it, or refuse it with a StartError, and nothing else.
#include <cstdint>
#include <string_view>

#include "base/clock.hpp"
#include "base/files.hpp"
#include "base/start_error.hpp"
#include "net/address.hpp"
#include "platform/backend/change_journal.hpp"
#include "platform/device/app_settings.hpp"
#include "platform/device/device_identity.hpp"
#include "platform/device/preferences.hpp"
#include "platform/notifications/notifications.hpp"
#include "protocol/catalogue.hpp"
#include "server/built_in_server.hpp"
#include "support/temp_folder.hpp"

using namespace orlimar;

namespace {

void ReadPreferences(const std::filesystem::path& folder) {
  Preferences preferences(folder);
  preferences.GetInt("coins");
  preferences.GetString("name");
  preferences.SetInt("coins", 1);
  preferences.Flush();
}

void ReadJournal(const std::filesystem::path& file) {
  ChangeJournal journal(file);
  for (const backend::Request& change : journal.Of("player")) journal.Forget(change.changeId.value_or(""));
}

void StartServer(const std::filesystem::path& folder, std::string_view settings) {
  const ManualClock clock;
  BuiltInServer server(
      clock, {.dataFolder = folder, .settings = ServerSettings::FromText(settings), .seed = 1, .stepped = true});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);
  const TempFolder folder;
  const auto place = [&](const char* name) {
    if (WriteFileSafely(folder / name, content)) std::abort();
  };
  try {
    switch (static_cast<unsigned char>(data[0] - '0') % 9) {
      case 0:
        place(Preferences::kFileName), ReadPreferences(folder.Path());
        break;
      case 1:
        place(AppSettings::kFileName), AppSettings::Load(folder.Path());
        break;
      case 2:
        place(DeviceIdentity::kFileName), DeviceIdentity::Load(folder.Path());
        break;
      case 3:
        place("changes.jsonl"), ReadJournal(folder / "changes.jsonl");
        break;
      case 4: {
        place(Notifications::kFileName);
        const ManualClock clock;
        Notifications(clock, folder.Path()).ShowDue();
        break;
      }
      case 5:
        place("catalogue.json"), LoadCatalogue(folder / "catalogue.json");
        break;
      case 6:
        StartServer(folder.Path(), content);
        break;
      case 7:
        place("voice.key"), StartServer(folder.Path(), "{}");
        break;
      default:
        place("orlimar.db"), StartServer(folder.Path(), "{}");
        break;
    }
  } catch (const StartError&) {  // NOLINT(bugprone-empty-catch): refusing to start is the answer looked for
  }
  return 0;
}
