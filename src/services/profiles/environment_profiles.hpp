#pragma once

#include <vector>

#include "engine/ui/graphic.hpp"

namespace orlimar {

enum class EnvironmentType { Default, CoxsBazar, Dubai, Delhi, Singapore, Lasvegas };

// A table's theme, and the costs that it belongs to.
struct EnvironmentProfile {
  // The decoration covers its parent when shown at this scale.
  static constexpr float kDecorationScale = 0.675f;

  EnvironmentType MyEnvironmentType = EnvironmentType::Default;
  int BgId = 0;
  int TableId = 0;
  int HazariGameCost = 0;
  int NineCardGameCost = 0;
  // Builds the decoration, whose image "BG" is left for the background picture.
  Template<> Environment;
};

// The themes, and the one that the next table uses.
class EnvironmentProfileSystem : public Singleton<EnvironmentProfileSystem> {
 public:
  explicit EnvironmentProfileSystem(Node& node);

  // Without a theme of that cost, an error is logged and none is current.
  void SetCurrentGameEnvironment(bool ForHazari, int gameCost);
  void SetEnvironmentProfileRandomly();
  void SetCurrentEnvironmentProfileNull() { current.reset(); }
  // Null if there is none.
  const EnvironmentProfile* GetCurrentEnvironmentProfile() const { return current ? &*current : nullptr; }

  // The picture at that index of the addresses, now or when it has arrived. An index out of range is logged.
  void SetBackgroundImg(int index, Image& targetImg);
  void SetTableImg(int index, Image& targetImg);

  std::vector<EnvironmentProfile> AllEnvironmentProfiles;
  std::vector<Sprite> Backgrounds;
  std::vector<Sprite> Tables;
  std::vector<std::string> backgroundsUrl;
  std::vector<std::string> tablesUrl;

 private:
  void Start() override;
  bool SetImg(const std::vector<std::string>& addresses, int index, Image& targetImg);

  std::optional<EnvironmentProfile> current;
};

}  // namespace orlimar
