#pragma once

#include "engine/ui/graphic.hpp"
#include "engine/ui/theme.hpp"

namespace orlimar {

class Button : public Node {
 public:
  Button(Node& parent, std::string name, const ButtonStyle& style, std::string text = {});

  // Adds a listener for as long as `subscriber` lives; `clicked.Rebind` replaces the others instead.
  Button& OnClick(const Tracked& subscriber, std::function<void()> listener);
  // Does what a tap does, if the button is interactable.
  void Click();

  void SetInteractable(bool value);
  bool IsInteractable() const { return interactable; }
  void SetStyle(const ButtonStyle& style);
  void SetText(std::string text) { label.SetText(std::move(text)); }
  // A white icon takes the colour of the text. It sits at the left of a wide button and fills a round one.
  Button& SetIcon(Sprite sprite);

  bool IsTappable() const override { return interactable && IsTouchable(); }
  std::optional<std::string> ShownText() const override { return label.ShownText(); }

  Signal<> clicked;
  // What shows hover, press and the disabled state. Put extra content under it.
  Plate& face;
  Image& icon;
  Label& label;

 private:
  void ShowState();
  void ArrangeIcon();

  Plate& light;
  Tween swell;
  bool interactable = true, hovered = false, pressed = false;
};

}  // namespace orlimar
