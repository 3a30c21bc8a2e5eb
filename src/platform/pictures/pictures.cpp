/*
 * Turns addresses into sprites: packed art by name, web pictures from memory, then disk, then the
 * network. Load gathers equal requests in `waiting` and posts a single job for them; Fetch runs on
 * a worker and uses only the disk cache and the network. The result returns through the main loop
 * to Finish, which keeps it in memory and answers everyone who waited. `inMemory` and `waiting`
 * have no lock, so Find and Load belong on the main loop.
 */
#include "platform/pictures/pictures.hpp"

#include <algorithm>
#include <cctype>

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/render/decode.hpp"
#include "platform/device/device.hpp"
#include "platform/pictures/web_fetch.hpp"

namespace orlimar {
namespace {

// Compared with the summed `pixels.size()` of decoded bitmaps, while the disk limit counts the
// files as downloaded.
constexpr std::size_t kMaxBytesInMemory = 24 * 1024 * 1024;
constexpr std::uintmax_t kMaxBytesOnDisk = 32 * 1024 * 1024;
constexpr std::size_t kMaxArtNameLength = 100;
constexpr int kPortraitsPerSex = 12;

// The packed photo store has a photo for any number, such as "photos/male/male_image_57", from a few portraits.
Sprite PackedPhoto(std::string_view name) {
  for (const char* sex : {"female", "male"}) {
    const std::string start = fmt::format("photos/{0}/{0}_image_", sex);
    const int number = name.starts_with(start) ? ParseInt(name.substr(start.size())).value_or(-1) : -1;
    // Number 57 gives 57 % 12 + 1 = 10, so "photos/male/male_image_57" becomes
    // "portraits/male_10".
    if (number >= 0) return fmt::format("portraits/{}_{}", sex, number % kPortraitsPerSex + 1);
  }
  return {};
}

// Other players send addresses, so a name must not be able to leave the art folder.
Sprite PackedArt(std::string_view name) {
  if (name.ends_with(".jpg") || name.ends_with(".png") || name.ends_with(".svg"))
    name = name.substr(0, name.rfind('.'));
  // A dot is not plain, so ".." is refused. The unsigned parameter matters, because isalnum is
  // undefined for negative values.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/'; };
  const bool safe = name.size() <= kMaxArtNameLength && !name.starts_with('/') && std::ranges::all_of(name, isPlain);
  return safe && ArtExists(name) ? Sprite(std::string(name)) : PackedPhoto(name);
}

}  // namespace

Pictures::Pictures(TaskQueue& mainLoop, const std::filesystem::path& cacheFolder)
    : mainLoop(mainLoop), cache(cacheFolder / "pictures", kMaxBytesOnDisk) {}

Sprite Pictures::Find(const std::string& address) const {
  if (address.starts_with(kPackedPrefix)) return PackedArt(std::string_view(address).substr(kPackedPrefix.size()));
  const auto found = inMemory.find(address);
  return found == inMemory.end() ? Sprite() : found->second;
}

void Pictures::Load(const std::string& address, Answer onAnswer, bool cached) {
  // A sprite without a bitmap is packed art and is answered at once even when `cached` is false. A
  // downloaded one in memory is passed over in that case.
  if (const Sprite sprite = Find(address); sprite && (cached || !sprite.bitmap)) return onAnswer(sprite);

  const Request request{address, cached};
  std::vector<Answer>& answers = waiting[request];
  answers.push_back(std::move(onAnswer));
  // An equal request is already under way, and its Finish will answer this caller too.
  if (answers.size() > 1) return;

  auto finish = Guard([this, request](const Sprite& sprite) { Finish(request, sprite); });
  if (!IsWebAddress(address)) {
    LogInfo("A picture did not load: its address is neither packed art nor on the web");
    // Takes the same way through Finish as a download, which removes the entry from `waiting`.
    // Without that, later requests for the address would join a list nobody answers.
    return mainLoop.Post(std::bind_front(finish, Sprite()));
  }
  workers.Post(
      [this, request, finish](std::stop_token stop) { mainLoop.Post(std::bind_front(finish, Fetch(request, stop))); });
}

Sprite Pictures::Decode(std::string_view bytes) {
  try {
    return std::make_shared<const Bitmap>(DecodeImage(bytes, kMaxPixels));
  } catch (const std::runtime_error& error) {
    LogInfo("A picture cannot be decoded: {}", error.what());
    return {};
  }
}

Sprite Pictures::Fetch(const Request& request, std::stop_token stop) {
  if (const auto kept = request.cached ? cache.Read(request.address) : std::nullopt) {
    // If the kept bytes do not decode, the download below goes ahead, and its Write replaces them.
    if (Sprite sprite = Decode(*kept)) return sprite;
    LogWarning("The kept copy of {} is damaged; fetching it again", request.address);
  }
  const FetchResult result = Download(request.address, {}, stop);
  if (!result.Ok()) {
    LogInfo("A picture did not load: {}", result.error);
    return {};
  }
  Sprite sprite = Decode(result.body);
  // Only bytes that decoded are kept, so an error page sent as a success never reaches the disk.
  if (sprite && request.cached) cache.Write(request.address, result.body);
  return sprite;
}

void Pictures::Finish(const Request& request, const Sprite& sprite) {
  if (sprite && request.cached) {
    // Images keep what they show, and the rest is on disk, so forgetting everything costs little.
    if (bytesInMemory + sprite.bitmap->pixels.size() > kMaxBytesInMemory) {
      inMemory.clear();
      bytesInMemory = 0;
    }
    inMemory[request.address] = sprite;
    bytesInMemory += sprite.bitmap->pixels.size();
  }
  // Taken out before the answers run: one of them may load the same address again, which must
  // start a new request and not grow the list being walked.
  const auto answers = waiting.extract(request);
  for (const Answer& answer : answers.mapped()) answer(sprite);
}

}  // namespace orlimar
