#pragma once

#include "base/signal.hpp"
#include "engine/component.hpp"
#include "engine/render/paint.hpp"

namespace orlimar {

// Announces the player's choices of look, by index.
class ProfileSytem : public Singleton<ProfileSytem> {
 public:
  explicit ProfileSytem(Node& node) : Singleton(node) {}

  void SetAvatar(int index) const { OnAvatarSet.Raise(index); }
  void SetFrame(int index) const { OnFrameSet.Raise(index); }
  void SetCountryFlag(int index) const { OnCountryFlagSet.Raise(index); }

  Signal<int> OnAvatarSet, OnFrameSet, OnCountryFlagSet;
};

// Keeps the player's frame from scene to scene.
class PlayerProfileSystem : public Component {
 public:
  explicit PlayerProfileSystem(Node& node) : Component(node) {
    if (!instance) instance = this;
  }
  // The first one made.
  static Handle<PlayerProfileSystem> Instance() { return instance; }

  void SetPlayerFrame(Sprite frame) { playerFrame = std::move(frame); }
  const Sprite& GetPlayerFrame() const { return playerFrame; }

 private:
  static inline Handle<PlayerProfileSystem> instance;
  Sprite playerFrame;
};

// Keeps the player's picture.
class PlayerImageLoader : public Component {
 public:
  using Component::Component;

  Sprite playerAvatarSprite;
};

}  // namespace orlimar
