/*
 * Puts the kit's long-lived components on one root node, among them the card builder, sound,
 * vibration, sleep control and the profile holders. They are added one after another in the order
 * written. The sound manager also receives its two named sounds, one of the button type and one of
 * the gameplay type.
 */
#include "kit/kit_services.hpp"

#include "kit/bots/fake_player_profile.hpp"
#include "kit/cards/card_builder.hpp"
#include "kit/feedback/basic_audio_manager.hpp"
#include "kit/feedback/screen_sleep_control.hpp"
#include "kit/feedback/vibration_system.hpp"
#include "kit/online/random_bot_profile_generator.hpp"
#include "kit/profile_holders.hpp"

namespace orlimar {

void AddKitServices(Node& root) {
  root.AddComponent<CardBuilder>();
  root.AddComponent<BasicAudioManager>(std::vector<BasicAudioManager::Sound>{
      {"click", "button_click", AudioType::BUTTON}, {"tick", "tick_sound", AudioType::GAMEPLAY}});
  root.AddComponent<VibrationSystem>();
  root.AddComponent<ScreenSleepControl>();
  root.AddComponent<FakePlayerProfile>();
  root.AddComponent<RandomBotProfileGenerator>();
  root.AddComponent<ProfileSytem>();
  root.AddComponent<PlayerProfileSystem>();
  root.AddComponent<PlayerImageLoader>();
}

}  // namespace orlimar
