#pragma once
// One row of the scenario list: the name, the start date, a finished mark and a selection
// mark. Released scenarios whose predecessor is finished are chosen with a tap; the others
// answer with a pop-up.
//
// Template settings ({"type": "DramaPanelItem", ...}): the colours "disableBgColor",
// "normalBgColor", "disableTxtColor", "normalTxtColor" ("#rrggbb") and the names of the parts,
// each defaulting to the field's name: "btn", "nameTxt", "timeTxt", "selectGo", "finishedGo".
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace KivaConfigReader {
class DramaConfig;
}

class DramaPanelItem : public engine::Behaviour {
 public:
  using Choose = std::function<void(const std::shared_ptr<const KivaConfigReader::DramaConfig>&)>;

  engine::Button* btn = nullptr;
  engine::Text* nameTxt = nullptr;
  engine::Text* timeTxt = nullptr;
  engine::ObjectRef selectGo;
  engine::Color disableBgColor{0.55f, 0.55f, 0.5f, 1};
  engine::Color normalBgColor{0.91f, 0.85f, 0.69f, 1};
  engine::Color disableTxtColor{0.35f, 0.35f, 0.35f, 1};
  engine::Color normalTxtColor{0.17f, 0.11f, 0.05f, 1};
  engine::ObjectRef finishedGo;

  // Fills and binds the row.
  void Init(const std::shared_ptr<const KivaConfigReader::DramaConfig>& d, Choose call);
  void Select();
  void NoSelect();

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;

 private:
  void Bind();
  void Paint(engine::Color bg, engine::Color txt);
  bool bound_ = false;
  std::string names_[5] = {"btn", "nameTxt", "timeTxt", "selectGo", "finishedGo"};
};
