#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.hpp"
#include "base/task_queue.hpp"
#include "engine/render/paint.hpp"
#include "platform/pictures/picture_cache.hpp"
#include "platform/pictures/workers.hpp"

namespace orlimar {

// Pictures by address. "art:avatars/3" is the packed Sprite("avatars/3"), with or without a file ending; an http(s)
// address is downloaded and decoded off the main loop, and cached. Nothing else is a picture.
class Pictures : public Tracked {
 public:
  // The sprite is empty if there is no picture to be had.
  using Answer = std::function<void(const Sprite&)>;

  static constexpr std::string_view kPackedPrefix = "art:";
  static constexpr int kMaxPixels = 2048 * 2048;

  Pictures(TaskQueue& mainLoop, const std::filesystem::path& cacheFolder);

  // The picture if it can be had at once, being packed or in memory; otherwise an empty sprite.
  Sprite Find(const std::string& address) const;
  // Answers inside the call with what Find gives; anything else, a failure too, comes later on the main loop. Unless
  // `cached`, a web picture is downloaded afresh and not kept.
  void Load(const std::string& address, Answer onAnswer, bool cached = true);

  // The bytes of a picture file as a sprite; empty if they are no picture, or too large a one.
  static Sprite Decode(std::string_view bytes);

 private:
  struct Request {
    std::string address;
    bool cached;
    auto operator<=>(const Request&) const = default;
  };

  Sprite Fetch(const Request& request, std::stop_token stop);
  void Finish(const Request& request, const Sprite& sprite);

  TaskQueue& mainLoop;
  PictureCache cache;
  std::map<std::string, Sprite> inMemory;
  std::size_t bytesInMemory = 0;
  std::map<Request, std::vector<Answer>> waiting;
  Workers workers;  // last, so that its jobs end before what they use
};

}  // namespace orlimar
