/*
 * Loads a picture into an image and drops answers that have been overtaken. ShowPicture keeps one
 * PictureRequest component on the image; Begin sets the placeholder, notes a request number and
 * the sprite then showing, and asks Pictures. An answer reaches Finish only if both still match.
 */
#include "platform/pictures/show_picture.hpp"

#include "engine/stage.hpp"
#include "engine/tween/tweens.hpp"
#include "platform/pictures/pictures.hpp"

namespace orlimar {
namespace {

// Sits on an image and knows which request is its newest.
class PictureRequest final : public Component {
 public:
  using Component::Component;

  void Begin(Image& image, const std::string& address, PictureOptions wanted) {
    // Finish takes the image's current opacity as the goal of the next fade. A fade still running
    // at 0.4 would make 0.4 the new goal, so it is completed first.
    fade.Complete();
    options = std::move(wanted);
    if (options.placeholder) image.SetSprite(options.placeholder);
    // `before` is read after the placeholder is in, so the placeholder itself does not count as
    // another picture.
    auto onAnswer = Guard([this, &image, number = ++newest, before = image.GetSprite()](const Sprite& sprite) {
      if (number != newest || image.GetSprite() != before) return;
      GetStage().faults.Contain([&] { Finish(image, sprite); });
    });
    Use<Pictures>().Load(address, std::move(onAnswer), options.cached);
  }

 private:
  void Finish(Image& image, const Sprite& sprite) {
    // Taken out, because the callback may well ask for another picture.
    const PictureOptions finished = std::exchange(options, {});
    if (!sprite) {
      if (finished.onError) finished.onError();
      return;
    }
    image.SetSprite(sprite);
    if (finished.fadeSeconds <= 0) return;
    const float opacity = image.Opacity();
    image.SetOpacity(0);
    fade = FadeTo(image, opacity, finished.fadeSeconds);
  }

  int newest = 0;
  PictureOptions options;
  Tween fade;
};

}  // namespace

void ShowPicture(Image& image, const std::string& address, PictureOptions options) {
  auto* request = image.GetComponent<PictureRequest>();
  (request ? *request : image.AddComponent<PictureRequest>()).Begin(image, address, std::move(options));
}

}  // namespace orlimar
