#pragma once
// The totem-area brush: the tiles of the chosen totem's area, its markers per totem, the fill
// of an outlined area and the chords that show every area and free every totem.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/grid/Dot.h"
#include "engine/Object.h"

class TotemData;
namespace engine {
class Text;
}

class GameEditorTotemArea : public engine::Behaviour {
 public:
  using Markers = std::unordered_map<Dot, engine::GameObject*, DotHash, DotEqual>;
  // The most tiles one fill adds.
  static constexpr int kFillLimit = 4096;

  std::string dotPrefabPath;
  engine::Text* totemMid = nullptr;
  std::map<int, Markers> allPool;

  GameEditorTotemArea();
  std::shared_ptr<TotemData> TotemItemData() const;
  void TotemItemData(std::shared_ptr<TotemData> t);

  void OnUpdate();
  void ReloadMap();
  void InstanceGo(Dot d);
  void AddOne(Dot d);
  void DeleteOne(Dot d);
  // Fills the region around d that the area encloses; at most kFillLimit tiles; false when it
  // stopped there (nothing added then).
  bool Recursion(Dot d);
  void FullArea(Dot d) { Recursion(d); }
  void LoadALl();
  void ClearAllTotemParty();
  void PrintAllTotemName();
  void OnDestroy() override;

 private:
  void Choose(const std::shared_ptr<TotemData>& t);
  Markers* Chosen();
};
