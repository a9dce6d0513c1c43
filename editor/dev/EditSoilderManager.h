#pragma once
// The soldier-wave editor: one button per enemy of the wave file, fifteen group rows for the
// enemy on show, and S to write the file back. A developer scene carries it ("waves"); it reads
// the file once, when it is created.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/dev/WaveFile.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class Text;
}  // namespace engine

class HeroData;

// A group row: the group it edits, its level and head-count fields and its type list. The type
// list's options are the troop types in their numbers' order, then "Null".
class EditSoilderItem : public engine::Behaviour {
 public:
  EditSoilderGroupData data;
  engine::Image* img = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* indexTxt = nullptr;
  engine::Text* idTxt = nullptr;
  engine::InputField* lv = nullptr;
  engine::InputField* people = nullptr;
  engine::Dropdown* tp = nullptr;
  // The soldier id the row gives to its group: the group's first soldier's.
  std::string id;
  engine::GameObject* selectGo = nullptr;
  engine::GameObject* selectContainer = nullptr;

  void Awake() override { Bind(); }
  void Bind();
  // Binds the row to a group and shows its first soldier's values.
  void Refresh(const EditSoilderGroupData& group);
  // Whether the level and head-count texts are whole numbers; otherwise false with the reason.
  bool CanGather(std::string& why) const;
  // Every soldier of the group takes the row's level, head count, type and soldier id. The
  // texts must pass CanGather first.
  void Gather();
  // The type the list shows: its option index as a troop-type number; the last option is Null.
  HeroType ChosenType() const;
};

class EditSoilerBtn : public engine::Behaviour {
 public:
  engine::Button* btn = nullptr;
  engine::Text* txt = nullptr;
  void Awake() override { Bind(); }
  void Bind();
  void Init(const std::string& str, std::function<void()> ac);
};

class EditSoilerSelectPanel : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<HeroData>> data;
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  void Open(std::function<void()>) {}
};

class EditSoilderManager : public engine::Behaviour {
 public:
  static inline EditSoilderManager* Instance = nullptr;

  std::vector<EditEnemyData> data;
  engine::GameObject* btn = nullptr;
  engine::GameObject* btnContainer = nullptr;
  std::vector<engine::ObjectRef> poolGo;
  std::vector<EditSoilderItem*> poolData;
  engine::GameObject* item = nullptr;
  engine::GameObject* itemContainer = nullptr;
  std::string currentId;
  // Where the editor says what it read and what went wrong (our addition to the screen).
  engine::Text* msgTxt = nullptr;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The file: the raw folder's "MAP.txt".
  static std::string FilePath();
  // False, with the reason on screen, when the file is missing or malformed; the editor then
  // shows no enemy and S writes nothing.
  bool ReadConfig();
  bool Loaded() const { return loaded_; }
  const std::string& LoadError() const { return loadError_; }

  void ShowOneEnemy(const std::string& id);
  void HidePool();
  EditSoilderItem* GetAItem();
  // Checks every row first; on a bad number nothing changes and the tip names the group.
  bool SaveChange();
  void Write();
  void WriteIn(const std::string& str);
  void TestWriteNull() {}
  // S as the key does it: SaveChange, then Write when that went through.
  void SaveByKey();

 private:
  void Bind();
  void Say(const std::string& text);
  bool loaded_ = false;
  std::string loadError_;
};
