#pragma once

#include "engine/ui/widgets.hpp"

namespace orlimar::poker {

// A table's pictures and top menu. Any of them may be missing.
struct BackgroundParts {
  Handle<Node> gamePlay, topMenu, backdrop;
  Handle<Image> backgroundImage, dealerImage, tableImage;
  Handle<Button> backButton, settingButton;
  // As the scene starts, each picture that has a list here is drawn from it.
  std::vector<Sprite> backgroundSprites, dealerSprites, tableSprites;
};

class CardGameBackground : public Singleton<CardGameBackground> {
 public:
  CardGameBackground(Node& node, BackgroundParts parts);

  void SetRandomImage();
  void SetBackground(Sprite sprite, bool isActive) { UpdateSprite(parts.backgroundImage, std::move(sprite), isActive); }
  void SetDealer(Sprite sprite, bool isActive) { UpdateSprite(parts.dealerImage, std::move(sprite), isActive); }
  void SetTable(Sprite sprite, bool isActive) { UpdateSprite(parts.tableImage, std::move(sprite), isActive); }

  void GamePlaySetActive(bool isActive) { Show(parts.gamePlay, isActive); }
  void BackgroundSetActive(bool isActive) { Show(parts.backdrop, isActive); }
  void TopMenuSetActive(bool isActive) { Show(parts.topMenu, isActive); }

  Signal<> OnBackClicked;
  Signal<> OnSettingClicked;

 private:
  void Start() override { SetRandomImage(); }
  static void UpdateSprite(const Handle<Image>& image, Sprite sprite, bool isActive);
  static void Show(const Handle<Node>& part, bool isActive);

  BackgroundParts parts;
};

// Draws one of five table tops as the scene starts.
class TableSelector : public Component {
 public:
  TableSelector(Node& node, Image& table) : Component(node), table(table) {}

 private:
  void Start() override;

  Image& table;
};

}  // namespace orlimar::poker
