/*
 * Draws the save slots by handing each item the save name of its position. Open(), Refresh() and
 * Close() bind the parts themselves, so they also work before Awake(), and parts that were not
 * found are skipped.
 */
#include "flow/start/SavesBox.h"

#include <nlohmann/json.hpp>

#include "engine/tween/TweenAnimation.h"
#include "flow/FlowUi.h"
#include "flow/start/SavesBoxItem.h"
#include "flow/user/SaveSlots.h"

namespace {
const char* const kFields[5] = {"s1", "s2", "s3", "s4", "anim"};
}  // namespace

void SavesBox::Configure(const nlohmann::json& s) {
  for (int i = 0; i < 5; ++i) flowui::Read(s, kFields[i], names_[i]);
}

void SavesBox::Awake() { Bind(); }

void SavesBox::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::GameObject* root = gameObject();
  s1 = flowui::Component<SavesBoxItem>(root, names_[0]);
  s2 = flowui::Component<SavesBoxItem>(root, names_[1]);
  s3 = flowui::Component<SavesBoxItem>(root, names_[2]);
  s4 = flowui::Component<SavesBoxItem>(root, names_[3]);
  anim = flowui::Component<engine::TweenAnimation>(root, names_[4]);
}

void SavesBox::Open() {
  Bind();
  gameObject()->SetActive(true);
  Refresh();
}

void SavesBox::Refresh() {
  Bind();
  if (anim) anim->Restart();
  // Slots count from 1 and the array from 0: slot 3 is items[2] and receives "kiva_3".
  SavesBoxItem* items[4] = {s1, s2, s3, s4};
  for (int k = 1; k <= 4; ++k)
    if (items[k - 1]) items[k - 1]->Refresh(SaveSlots::SaveName(k));
}

void SavesBox::Close() {
  Bind();
  // Rewound while the box is still active, so the next Open() starts from the first frame.
  if (anim) anim->Rewind();
  gameObject()->SetActive(false);
}
