#pragma once
// The developer's cheat key and cheat box. A map scene object carrying `CheatCode` opens a new
// box whenever Tab goes down; the box lists four cheats, each granting one thing to the
// player's side at the focused totem. Boxes pile up: each lives until a cheat that removes it
// runs in it (the level cheat leaves its box open).
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class InputField;
}

class CheatLister;

class CheatCode : public engine::Behaviour {
 public:
  engine::GameObject* grass = nullptr;
  // The template of the box.
  std::string cheatBox = "ForEditor/CheatBox";
  std::string id;
  std::string subid;
  int count = 1;

  void Update() override;
  // Makes and opens one box, as the Tab key does; the box's lister (none without a template).
  CheatLister* OpenBox();
};

class CheatLister : public engine::Behaviour {
 public:
  struct CheatItemData {
    std::string txt;
    std::function<void()> call;
    CheatItemData(std::string txt, std::function<void()> call) : txt(std::move(txt)), call(std::move(call)) {}
  };

  // The template of one cheat button, and the parent of the buttons.
  engine::GameObject* item = nullptr;
  engine::GameObject* container = nullptr;

  void Awake() override { Bind(); }
  void Bind();
  // Builds the four buttons.
  void Open();
  // The entries Open shows, in order.
  std::vector<CheatItemData> Entries();

  void AddAssetThisTotemNeed();
  void AddAllHeroToPdata();
  void AddAllAssetThisTotemNeed();
  void UpTotemToMaxNow();

 private:
  // Shows the tip; a cheat that granted removes the box when `removeBox` says so. A refused
  // cheat leaves the box open for another try.
  void Finish(bool granted, const std::string& tip, bool removeBox);
};

// Sits on the box; nothing reads its field.
class CheatBox : public engine::Behaviour {
 public:
  engine::InputField* ipf = nullptr;
};

namespace cheats {
// The cheat key's object of the map scene (a developer run only).
engine::GameObject* AddCheatCode();
}  // namespace cheats
