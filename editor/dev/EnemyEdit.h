#pragma once
// The tribe editor: one row per line of the tribe file, a header for the tribe on show and a
// save button. Its add, delete and load operations do nothing yet; a line's first two cells are
// shown as the tribe's id and level, and a save writes the lines back as they were read.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

class EnemySoilderHouseData;
class HeroData;
class LineupData;
class PartyData;
class RelationshipData;
class EnemyEdit;

// A tribe's row: a toggle that shows the tribe on every change.
class EditEnemyBtn : public engine::Behaviour {
 public:
  engine::Toggle* btn = nullptr;
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* lv = nullptr;
  void Awake() override { Bind(); }
  void Bind();
  void Init(const std::shared_ptr<PartyData>& e, std::function<void()> ac);
};

// One building or goods entry with its count.
class EditEnemyIcon : public engine::Behaviour {
 public:
  std::string id;
  int number = 0;
  engine::Image* img = nullptr;
  engine::InputField* txt = nullptr;
  engine::Text* idTxt = nullptr;
  void Awake() override { Bind(); }
  void Bind();
  void Refresh(const std::string& id, int num, const std::string& path);
};

class EditEnemyRelations : public engine::Behaviour {
 public:
  EnemyEdit* edi = nullptr;
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::InputField* relationValue = nullptr;
  engine::InputField* knowValue = nullptr;
  engine::Toggle* brother = nullptr;
  engine::Toggle* isOvercome = nullptr;
  engine::Toggle* beOvercome = nullptr;
  engine::Button* xBtn = nullptr;
  void Refresh(const std::shared_ptr<RelationshipData>&) {}
};

class EditEnemyHeroIcon : public engine::Behaviour {
 public:
  int index = 0;
  EnemyEdit* edit = nullptr;
  engine::GameObject* listGo = nullptr;
  engine::Image* img = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* peopleTxt = nullptr;
  engine::Button* btn = nullptr;
  std::shared_ptr<HeroData> heroData;
  void Refresh(const std::shared_ptr<HeroData>&) { Clear(); }
  void Clear();
  void Change() {}
};

class EditEnemySoilderHouse : public engine::Behaviour {
 public:
  EditEnemyHeroIcon* i1 = nullptr;
  EditEnemyHeroIcon* i2 = nullptr;
  EditEnemyHeroIcon* i3 = nullptr;
  engine::Text* id = nullptr;
  engine::Button* xBtn = nullptr;
  void Refresh(const std::shared_ptr<EnemySoilderHouseData>&) {}
};

class EditEnemyHeroList;

class EditEnemyChooseIcon : public engine::Behaviour {
 public:
  EditEnemyHeroList* root = nullptr;
  engine::Image* img = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* txt = nullptr;
  void Init(const std::shared_ptr<HeroData>& h);
};

class EditEnemyHeroList : public engine::Behaviour {
 public:
  std::function<void(const std::string&)> callback;
  std::vector<std::shared_ptr<HeroData>> heros;
  engine::GameObject* heroIcon = nullptr;
  engine::GameObject* heroContainer = nullptr;
  std::vector<engine::ObjectRef> pool;
  void Open(std::function<void(const std::string&)> ac);
  void LoadList() {}
  void Ok(const std::string& id);
};

class EditEnemyLine : public engine::Behaviour {
 public:
  EnemyEdit* edit = nullptr;
  engine::Button* l1 = nullptr;
  engine::Button* l2 = nullptr;
  engine::Button* l3 = nullptr;
  engine::Button* l4 = nullptr;
  engine::Button* l5 = nullptr;
  EditEnemySoilderHouse* h1 = nullptr;
  EditEnemySoilderHouse* h2 = nullptr;
  EditEnemySoilderHouse* h3 = nullptr;
  std::shared_ptr<LineupData> data;
  int currentLineIndex = 0;
  void Init();
  void Refresh(const std::shared_ptr<LineupData>& d);
  std::shared_ptr<LineupData> GetLine(int) { return nullptr; }
  std::shared_ptr<EnemySoilderHouseData> GetSoilderHouse(const std::string&) { return nullptr; }
  void Close() {}
  void Save() {}
};

class EnemyEdit : public engine::Behaviour {
 public:
  // The tribe file's name inside the raw folder.
  static inline const std::string fileName = "enemies";

  std::shared_ptr<PartyData> currentEnemy;
  std::vector<std::shared_ptr<PartyData>> datas;
  engine::GameObject* eBtn = nullptr;
  EditEnemyIcon* icon = nullptr;
  EditEnemyRelations* relation = nullptr;
  engine::GameObject* enemyBox = nullptr;
  engine::GameObject* goodBox = nullptr;
  engine::GameObject* buildingBox = nullptr;
  engine::GameObject* relationBox = nullptr;
  std::vector<EditEnemyIcon*> buildingPool;
  std::vector<EditEnemyIcon*> goodPool;
  std::vector<EditEnemyRelations*> relationPool;
  engine::Text* nameTxt = nullptr;
  engine::InputField* coin = nullptr;
  engine::InputField* food = nullptr;
  engine::InputField* meat = nullptr;
  engine::InputField* super = nullptr;
  engine::Button* addGoods = nullptr;
  engine::Button* addBuilding = nullptr;
  engine::Button* addRelations = nullptr;
  engine::InputField* addGoodsIpf = nullptr;
  engine::InputField* addBuildingIpf = nullptr;
  engine::InputField* addRelationsIpf = nullptr;
  engine::InputField* houseIpf = nullptr;
  engine::Button* saveBtn = nullptr;
  std::vector<EditEnemySoilderHouse*> housesPool;
  EditEnemySoilderHouse* houseItem = nullptr;
  engine::GameObject* houseContainer = nullptr;

  void Awake() override;

  // The file: the raw folder's "enemies.txt".
  static std::string FilePath();
  // False, said on the header, when the file cannot be read; a save then writes nothing.
  bool ReadConfig();
  bool Loaded() const { return loaded_; }
  // The file's lines as read, line breaks taken off (a "\r" before one stays in its line).
  const std::vector<std::string>& Lines() const { return lines_; }

  void Open();
  void LoadEnemy();
  void Refresh(const std::string& eid);
  std::shared_ptr<PartyData> GetEnemy(const std::string& id);
  void LoadAsset();
  void RefreshBtns();
  void AddRelations();
  void WriteIn();

  void LoadBuilding() {}
  void LoadGoods() {}
  void LoadRelations() {}
  void LoadSoilders() {}
  void AddBuilding() {}
  void AddGood() {}
  void AddHouse() {}
  void DeleteRelations(const std::string&) {}
  void DeleteHouses(const std::string&) {}
  std::shared_ptr<HeroData> GetHero(const std::string&, const std::string&) { return nullptr; }

 private:
  void Bind();
  std::vector<std::string> lines_;
  bool loaded_ = false;
};
