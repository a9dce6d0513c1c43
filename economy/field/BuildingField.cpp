/*
 * Keeps one crop model on the field in step with the bound record. PlantGo makes the model and
 * remembers the field id and goods id it was made for; PlantRefresh compares both with the record
 * and either makes the model again or only updates its picture.
 */
#include "economy/field/BuildingField.h"

#include <string>
#include <typeinfo>

#include "core/state/MapItemData.h"
#include "economy/field/BuildingPlant.h"
#include "economy/field/FieldData.h"
#include "economy/production/ProductionData.h"
#include "engine/Template.h"

std::shared_ptr<FieldData> BuildingField::FieldItemData() {
  auto record = std::dynamic_pointer_cast<FieldData>(data);
  // typeid of the pointed-to object gives its dynamic type, so the log names the record's real
  // class.
  if (!record && data) Error(std::string("Field参数不正确:") + typeid(*data).name());
  return record;
}

std::string BuildingField::PlantPath(const std::string& fieldPrefabId, const std::string& goodsId) {
  std::string path = "building2d/plant/" + goodsId;
  // Any '2' in the field's template id selects the large model.
  if (fieldPrefabId.find('2') != std::string::npos) path += "_big";
  return path;
}

void BuildingField::Clear() {
  PlantGoOut();
  BuildingProduction::Clear();
}

void BuildingField::PlantGo(const ProductionData& recipe) {
  if (!data) return;
  // A crop without a model of its own shows none (the loader logs it).
  auto tree = engine::Templates::Load(PlantPath(data->PrefabId, recipe.GoodsId));
  if (!tree) return;
  engine::GameObject* model = engine::Templates::Instantiate(tree, gameObject());
  if (!model) return;
  const engine::Vec3 at = ProductionGoPos()->position();
  model->SetPosition(at);
  model->localPosition.z = -0.002f;
  model->SetActive(true);
  currentProductionGo = model;
  plantMid_ = data->Mid;
  plantGoodsId_ = recipe.GoodsId;
  RefreshPicture();
}

void BuildingField::PlantRefresh() {
  if (!currentProductionGo) return;
  auto record = FieldItemData();
  if (!record) return;
  // Both ids count, since the same field can take another crop. Without a current recipe the model
  // stays and only its picture is refreshed.
  if (record->currentProduction && (record->Mid != plantMid_ || plantGoodsId_ != std::string(record->currentProduction->GoodsId))) {
    PlantGoOut();
    PlantGo(*record->currentProduction);
    return;
  }
  RefreshPicture();
}

void BuildingField::RefreshPicture() {
  auto* plant = currentProductionGo ? currentProductionGo->GetComponent<BuildingPlant>() : nullptr;
  auto record = buildingData;
  if (!plant || !record) return;
  plant->Refresh(record->State, record->FinishTime);
}
