#pragma once
// The tribes and heroes of a scenario: the party panel (the scenario's tribes and the tribe
// table's rows still to add), the hero panel of one tribe (its heroes, the hero table's rows,
// the chosen hero's level and owner) and the tribe picker that answers with an owner id.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/rules/HeroType.h"
#include "engine/Object.h"

class DramaData;
class GameEditorContainer;
class HeroData;
class PartyData;
namespace engine {
class Button;
class InputField;
}  // namespace engine

class GameEditorPartyPanel : public engine::Behaviour {
 public:
  static inline GameEditorPartyPanel* Instance = nullptr;
  std::shared_ptr<PartyData> CurrentParty;
  GameEditorContainer* ConfigContaner = nullptr;
  GameEditorContainer* NowContaner = nullptr;
  engine::Button* closeBtn = nullptr;

  DramaData& Data() const;
  void Bind();
  void Open();
  void RefreshNow();
  void RefreshAll();
  bool ContainParty(const std::string& hid) const;
  void OnDestroy() override;
};

class GameEditorHeroPanel : public engine::Behaviour {
 public:
  GameEditorContainer* ConfigContaner = nullptr;
  GameEditorContainer* NowContaner = nullptr;
  engine::Button* SelectPartyBtn = nullptr;
  engine::Button* DeleteHeroBtn = nullptr;
  engine::Button* CloseBtn = nullptr;
  engine::Button* deletePartyBtn = nullptr;
  engine::InputField* LvIpf = nullptr;
  std::shared_ptr<HeroData> CurrentHero;
  std::string CurrentParty;

  DramaData& Data() const;
  void Bind();
  void Open(const std::string& partyId);
  void RefreshNow();
  void RefreshAll();
  void ShowDetail();
  bool ContainHero(const std::string& hid) const;
  // The instance id of a new hero of the table row heroId: heroId followed by the count of
  // the scenario's heroes of that row, or the first number above it no hero holds.
  static std::string NewOnlyId(const DramaData& data, const std::string& heroId);
};

class GameEditroPartySelectPanel : public engine::Behaviour {
 public:
  GameEditorContainer* Container = nullptr;
  void Bind();
  void Open(std::function<void(const std::any&)> call);
};

// A troop type of a list row; no code uses it.
class GameEditorHeroTypeItem : public engine::Behaviour {
 public:
  HeroType Type = HeroType::infantry;
};
