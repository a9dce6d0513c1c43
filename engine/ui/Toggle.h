#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/JoinOrderList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// An on/off control (consent boxes, tabs). Its checkmark object is shown while it is on. In a
// group, turning one on turns the others off first: their change events run before its own.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<bool> onValueChanged;

  ~Toggle() override;
  bool isOn() const { return isOn_; }
  // Changes the state and tells the listeners (and the group) when it changed.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const;
  void SetGroup(ToggleGroup* group);
  // The object shown while on (none: nothing is shown or hidden).
  void SetCheckmark(GameObject* mark);
  GameObject* checkmark() const { return checkmark_.get(); }

  void OnPointerClick(const PointerEventData& e) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Configure(const nlohmann::json& settings) override;

 private:
  friend class ToggleGroup;
  void set(bool on, bool notify);
  void showMark();
  // Leaves the list of the group that holds it, when that group is still there.
  void leaveGroup();
  bool isOn_ = false;
  ObjectRef group_;
  ObjectRef checkmark_;
  std::string groupName_;
  std::string checkmarkName_;
  // The group whose list holds it, and its place there (joining and leaving cost no scan).
  ObjectRef joined_;
  std::size_t groupSlot_ = JoinOrderList<Toggle>::npos;
};

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);
  // The enabled toggles of the group, in the order they joined.
  const std::vector<Toggle*>& toggles() const { return toggles_.Items(); }

  void Start() override;
  void Configure(const nlohmann::json& settings) override;

 private:
  friend class Toggle;
  void add(Toggle* t);
  void remove(Toggle* t);
  void turnOthersOff(Toggle* on, bool notify);
  void ensureValidState();
  mutable JoinOrderList<Toggle> toggles_;
};

}  // namespace engine
