#pragma once
// The status overlay over a building: the construction or upgrade progress with its time left,
// the "finished, tap to accept" marker, and the groups the kinds use for their work. Kinds derive
// their own overlays and override the state operations.
//
// Template settings ({"type": "Building2dUi", ...}): the names of the parts below the overlay's
// object, each defaulting to the field's name: "buildingAndUpingGo", "filishBuildingAndUpingGo",
// "workingGo", "filishWorking", "highlightGo" (groups), "buildingAndUpProgressBar" (a filled
// Image), "buildProgressTxt" (Text), "targetBuildingImg" (Image).
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class MapBuildingData;
namespace engine {
class Image;
class Text;
}  // namespace engine

class Building2dUi : public engine::Behaviour {
 public:
  std::shared_ptr<MapBuildingData> data;
  engine::GameObject* buildingAndUpingGo = nullptr;
  engine::GameObject* filishBuildingAndUpingGo = nullptr;
  engine::GameObject* workingGo = nullptr;
  engine::GameObject* filishWorking = nullptr;
  engine::GameObject* highlightGo = nullptr;
  engine::Image* buildingAndUpProgressBar = nullptr;
  engine::Text* buildProgressTxt = nullptr;
  engine::Image* targetBuildingImg = nullptr;

  virtual void HideAll();
  // Keeps the record, hides every group and shows what the record's state asks for.
  virtual void Refresh(const std::shared_ptr<MapBuildingData>& md);
  virtual void Idle() {}
  virtual void Building();
  virtual void FilishBuilding();
  virtual void Uping();
  virtual void FilishUping();
  virtual void Crashing() {}
  virtual void Working() {}
  virtual void FilishWorking() {}

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  // Finds the parts once.
  void Bind();

 protected:
  // The kind's own parts, found once after the common ones.
  virtual void BindOwnParts() {}
  // The part of the overlay with the name the template gives for `key` (default: `key`).
  engine::GameObject* Part(const std::string& key) const;
  template <class T>
  T* PartComponent(const std::string& key) const {
    engine::GameObject* o = Part(key);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Shows the progress group with a bar fill, the time left and the picture.
  void ShowProgress(float fill, const std::string& picture);

 private:
  std::map<std::string, std::string> names_;
  bool bound_ = false;
};

// Shows or hides an object that may be absent.
inline void SetShown(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
