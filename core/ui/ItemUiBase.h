#pragma once
// The base of a list row of a dialog or page.
#include <any>
#include <string>

#include "engine/Object.h"

class ItemUiBase : public engine::Behaviour {
 public:
  // The player's tribe's reporter: "cm" for every tribe.
  static constexpr const char* Reporter = "cm";

  // Fills the row from `data`; empty here.
  virtual void Refresh(const std::any& data);
  void TipPop(const std::string& str, const std::string& title);
};
