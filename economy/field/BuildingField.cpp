#include "economy/field/BuildingField.h"

#include <typeinfo>

#include "core/state/MapItemData.h"
#include "economy/field/FieldData.h"
#include "economy/production/ProductionData.h"
#include "engine/Template.h"

std::shared_ptr<FieldData> BuildingField::FieldItemData() {
  auto record = std::dynamic_pointer_cast<FieldData>(data);
  if (!record && data) Error(std::string("Field参数不正确:") + typeid(*data).name());
  return record;
}

void BuildingField::PlantGo(const ProductionData& recipe) {
  if (!data) return;
  std::string path = "building2d/plant/" + std::string(recipe.GoodsId);
  if (std::string(data->PrefabId).find('2') != std::string::npos) path += "_big";
  // A crop without a model of its own shows none (the loader logs it).
  auto tree = engine::Templates::Load(path);
  if (!tree) return;
  engine::GameObject* model = engine::Templates::Instantiate(tree, gameObject());
  if (!model) return;
  const engine::Vec3 at = ProductionGoPos()->position();
  model->SetPosition(at);
  model->localPosition.z = -0.002f;
  model->SetActive(true);
  currentProductionGo = model;
}
