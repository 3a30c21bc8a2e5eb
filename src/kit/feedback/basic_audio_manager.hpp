#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/component.hpp"

namespace orlimar {

enum class AudioType { BUTTON = 0, GAMEPLAY = 1, MUSIC = 2, EMOJI = 3 };

// Plays sounds by name, one of each type at a time. It lives in the utility scene.
class BasicAudioManager : public Singleton<BasicAudioManager> {
 public:
  struct Sound {
    std::string name;
    std::string audioClip;
    AudioType audioType = AudioType::GAMEPLAY;
    // The sounds of a type share a source, which has the volume and looping of the last of them.
    float volume = 1;
    bool loop = false;
  };

  BasicAudioManager(Node& node, std::vector<Sound> allSounds);

  // Only while music is on. A sound that is playing already goes on from where it is.
  void Play(std::string_view name);

 private:
  std::vector<Sound> allSounds;
  std::map<AudioType, AudioSource> sources;
};

}  // namespace orlimar
