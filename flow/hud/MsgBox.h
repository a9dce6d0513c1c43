#pragma once
// The HUD's message log: the newest `maxMsgCount` lines, oldest at the top; when it is full
// the oldest row is reused at the bottom.
//
// Template settings ({"type": "MsgBox", ...}): "maxMsgCount" (30), "txt" (the row template,
// kept hidden), "itemContainer" (the rows' parent).
#include <deque>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

class MsgBox : public engine::Behaviour {
 public:
  int maxMsgCount = 30;
  engine::GameObject* txt = nullptr;
  engine::GameObject* itemContainer = nullptr;
  // Rows written so far.
  int counter = 0;
  std::deque<engine::ObjectRef> _pool;

  void Write(const std::string& str);
  // The lines shown, oldest first.
  std::vector<std::string> Lines() const;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  std::string txtName_ = "txt";
  std::string containerName_ = "itemContainer";
  bool bound_ = false;
};
