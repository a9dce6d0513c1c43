#pragma once
// The goods picker of an act kind: goods without limit and an ok button; for a buy it asks for
// a hero and goes no further. Template "PanelPrefabs/GoodsSelectPanel" (parts: see
// GoodsPicker.h, and okBtn).
#include "core/relations/InteractType.h"
#include "tribes/trade/GoodsPicker.h"

class GoodsSelectPanel : public GoodsPickerBase {
 public:
  engine::Button* okBtn = nullptr;
  InteractType interactType = InteractType::Attack;

  // A buy opens the hero choice with nothing to hand back; every other kind does nothing.
  void Sure() override;

  void Awake() override;

 protected:
  // An argument without an act kind keeps the kind.
  void TakeArgument(const std::any& data) override;
  std::any OwnArgument() const override { return interactType; }
  void RefreshRest() override;
};
