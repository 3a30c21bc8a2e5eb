#pragma once

#include "account/account_fixture.hpp"
#include "lobby/lobby_ui_manager.hpp"
#include "services/scenes/scene_names.hpp"
#include "support/other_player.hpp"

namespace orlimar {

// The lobby of a player whom the server has logged in and synchronised.
class SyncedLobbyTest : public AccountTest {
 protected:
  void OpenLobby() {
    Prefs().SetInt("currentSelectedLanguageNo", 0);
    StartAt(scene::kLobby);
    ASSERT_TRUE(driver->WaitUntil(5, IsSynchronised));
    driver->Wait(0.5);
  }
  // Taps, and lets whatever slides come to rest.
  void Press(std::string_view name) {
    driver->TapWhenReady(5, name);
    driver->Wait(1.1);
  }
  void Retype(std::string_view field, const std::string& text) {
    driver->Tap(field);
    for (std::size_t i = 0; i < backend::kLongestName; ++i) driver->PressKey(Key::kBackspace);
    if (!text.empty()) driver->Type(text);
  }

  template <typename Request>
  auto Ask(const Request& request) {
    return AccountTest::Ask(Client(), request);
  }
  static bool IsSynchronised() {
    return LobbyUIManager::Instance() && LobbyUIManager::Instance()->GetCoinAndProfileSync();
  }

  // The visible texts of that name, in drawing order.
  std::vector<std::string> TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (const Sight& sight : driver->Look()) {
      if (sight.name == name) texts.push_back(sight.text);
    }
    return texts;
  }
  std::string ArtIn(std::string_view holder, std::string_view image) {
    return dynamic_cast<Image&>(*driver->Get(holder).Find(image)).GetSprite().art;
  }
  // The picture of each shown row of that name, by the text of its label of that name.
  std::map<std::string, std::string> FacesIn(std::string_view row, std::string_view label) {
    std::map<std::string, std::string> faces;
    for (const Node* each : driver->Get(row).Parent()->Children()) {
      if (each->Name() != row || !each->IsShown()) continue;
      faces[each->Find(label)->ShownText().value_or("")] = dynamic_cast<Image&>(*each->Find("picture")).GetSprite().art;
    }
    return faces;
  }
};

}  // namespace orlimar
