/*
 * Runs placement from the first marker to the charged building. EnterBuildingMode fixes the totem
 * area, marks the tiles that can take the building and puts a preview on the tile at mid-screen.
 * DoUpdate then runs one input rule per call, for roads or for dragging. CheckFootprint and
 * FollowPointer keep canSetIn and currentRayDot in step, and SureBuildingMode trusts that pair
 * when it files the building. Confirming and cancelling both end in ExitBuildingMode, which drops
 * the preview reference without destroying the object, so its callers destroy the preview first.
 */
#include "map/camera/CameraBuilding.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/goods/GameTribeAssetManager.h"
#include "core/rules/BuildingType.h"
#include "core/rules/Const.h"
#include "core/rules/DataConstructor.h"
#include "core/rules/MapItemConfig.h"
#include "core/services/DevelopHelper.h"
#include "core/services/ResourcesLoader.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/state/MapBuildingData.h"
#include "core/state/RecordKinds.h"
#include "core/state/StateHooks.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "map/background/BackgroundManager.h"
#include "map/minimap/MipMapCamera.h"
#include "map/view/MapItem.h"
#include "map/view/MapNameLabel.h"

namespace {

// Candidates lie far behind the other markers: the camera's target depth is -100, while footprint
// markers use preGoButtonZ (-6) and a dragged preview preGoZ (-7).
constexpr float kCandidateZ = 99;
constexpr float kPreviewStartZ = -10;

void ReadColor(const nlohmann::json& s, const char* key, engine::Color& out) {
  if (auto it = s.find(key); it != s.end() && it->is_string()) out = engine::Color::FromHex(it->get<std::string>());
}

bool IsRoadKind(const MapBuildingData& d) {
  // A PrefabId without a config row counts as no road, so such a building goes through the preview
  // path.
  auto row = KivaConfigReader::MapItemConfig::Find(d.PrefabId);
  return row && row->Type == BuildingType::Road;
}

// The one press of the frame: the first touch (the mouse is finger 0), or none.
const engine::Touch* Pointer() {
  const auto& touches = engine::Input::touches();
  return touches.empty() ? nullptr : &touches[0];
}

// The minimap counts as the HUD: no road is laid and no preview picked under it.
bool OverUi(const engine::Touch& t) {
  return engine::EventSystem::IsPointerOverUI(t.fingerId) || MipMapCamera::Covers(t.position);
}

engine::RaycastHit2D RayAt(const engine::Touch& t) {
  // Without a main camera the result is an empty hit, which HitsPreview and DragRule both treat as
  // a miss.
  engine::Camera* cam = engine::Camera::main();
  return cam ? engine::Physics2D::RaycastScreen(*cam, t.position) : engine::RaycastHit2D{};
}

// A hit on a building view that was never bound: the preview (placed buildings are bound).
bool HitsPreview(const engine::RaycastHit2D& hit) {
  if (!hit || hit.collider->tag != "building") return false;
  auto* view = hit.collider->gameObject()->GetComponentInParent<MapItem>();
  return view && !view->isSet;
}

// Hero reductions never turn a cost or a build time below nothing.
void NoNegativeCounts(std::vector<SingleReward>& cost) {
  // A reduction that leaves -3 becomes 0, so the charge cannot pay goods back.
  for (SingleReward& r : cost) r.count = std::max(r.count, 0);
}

}  // namespace

// The preview is a bare copy of the kind's template that is never bound to a record, so its
// view never draws it: it shows the picture the built view would show in this season, read
// from the view's settings in the template (a totem its first level's).
void CameraBuilding::DrawPreviewPicture(engine::GameObject& preview, const nlohmann::json& prefab) {
  const auto comps = prefab.find("components");
  if (comps == prefab.end() || !comps->is_array()) return;
  const bool winter = GameManager::pdata && GameManager::CurrentWeather() == Weather::winter;
  for (const nlohmann::json& c : *comps) {
    if (!c.is_object()) continue;
    // An absent key and a value of the wrong type both read as empty, which the chain below takes
    // as "not set".
    auto text = [&c](const char* key) {
      const auto it = c.find(key);
      return it != c.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // The order matters: in winter a plain idleBuildingPic still wins over totemLvPic1_Winter, and
    // outside winter both winter keys are skipped. A component with none of the pictures is passed
    // over.
    std::string picture = winter ? text("winterBuildingPic") : std::string();
    if (picture.empty()) picture = text("idleBuildingPic");
    if (picture.empty() && winter) picture = text("totemLvPic1_Winter");
    if (picture.empty()) picture = text("totemLvPic1");
    if (picture.empty()) continue;
    std::string bodyName = text("body");
    engine::GameObject* body = preview.Find(bodyName.empty() ? "body" : bodyName);
    if (auto* sprite = body ? body->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->sprite = picture;
    // The first component that names a picture decides, even when its body object or sprite is not
    // found.
    return;
  }
}

// Each setting is optional: a missing key or a value of the wrong type keeps the default from the
// header.
void CameraBuilding::Configure(const nlohmann::json& s) {
  if (auto it = s.find("visualTilePrefab"); it != s.end() && it->is_string()) visualTilePrefab = it->get<std::string>();
  if (auto it = s.find("singleToggleMeshGo"); it != s.end() && it->is_string()) singleToggleMeshGo = it->get<std::string>();
  if (auto it = s.find("dotMeshGo"); it != s.end() && it->is_string()) dotMeshGoName = it->get<std::string>();
  ReadColor(s, "dotYesColor", dotYesColor);
  ReadColor(s, "dotNoColor", dotNoColor);
  if (auto it = s.find("preGoZ"); it != s.end() && it->is_number()) preGoZ = it->get<float>();
  if (auto it = s.find("preGoButtonZ"); it != s.end() && it->is_number()) preGoButtonZ = it->get<float>();
}

// ---- Markers

engine::GameObject* CameraBuilding::Overlay() {
  // The camera's own object is searched before the whole scene. A hit is kept in dotMeshGo, while
  // a miss keeps nothing and is searched again at the next call.
  if (!dotMeshGo && !dotMeshGoName.empty()) {
    dotMeshGo = gameObject()->Find(dotMeshGoName);
    if (!dotMeshGo) dotMeshGo = engine::World::Find(dotMeshGoName);
  }
  return dotMeshGo.get();
}

// Hands out the first inactive marker and makes a new one when none is left. With 12 hidden
// markers, 9 tiles reuse 9 and 15 tiles reuse 12 and add 3. If the template cannot be made, a bare
// object takes its place, because callers use the result without a null check.
engine::GameObject* CameraBuilding::Marker(std::vector<engine::ObjectRef>& pool, const std::string& templ) {
  for (const engine::ObjectRef& r : pool) {
    engine::GameObject* go = r.get();
    if (go && !go->activeSelf()) {
      go->SetActive(true);
      return go;
    }
  }
  engine::GameObject* go = engine::Templates::Instantiate(templ, nullptr);
  if (!go) go = engine::GameObject::Create(templ);
  pool.push_back(go);
  return go;
}

// Hiding is also what frees a marker: Marker picks inactive entries, so a pool must be hidden or
// emptied before it is drawn anew.
void CameraBuilding::HideAll(std::vector<engine::ObjectRef>& pool) {
  for (const engine::ObjectRef& r : pool)
    if (engine::GameObject* go = r.get()) go->SetActive(false);
}

int CameraBuilding::ShownCandidateCount() const {
  int n = 0;
  for (const engine::ObjectRef& r : dotsPool)
    if (engine::GameObject* go = r.get(); go && go->activeSelf()) ++n;
  return n;
}

// Drawn once, when the mode begins. The old markers are hidden before the totem is looked up, so a
// missing totem leaves no candidates from an earlier placement. The flag must match the later
// test: RoadRule also passes true, CheckFootprint false.
void CameraBuilding::ShowCandidates(bool canBuildInRoad) {
  HideAll(dotsPool);
  auto totem = GameManager::FindTotemRecord(CurrentTotemMid);
  if (!totem) return;
  for (const Dot& tile : RecordKinds::TotemArea(*totem)) {
    if (!MapManager::CanHoldBuildingInTotem(tile, CurrentTotemMid, canBuildInRoad)) continue;
    const engine::Vec3 w = tile.WorldPosition();
    Marker(dotsPool, visualTilePrefab)->SetPosition({w.x, w.y, kCandidateZ});
  }
}

// Colours one marker for each tile of the footprint and sets canSetIn when all of them fit. With
// four tiles and one blocked, three markers get dotYesColor, one gets dotNoColor, and confirming
// is refused. The caller must have cleared buildingGoPool, or markers of the former tile stay in
// view.
void CameraBuilding::CheckFootprint(Dot t) {
  if (!currentBuildingModeGo) return;
  std::vector<Dot> tiles{t};
  for (const Dot& side : MapManager::FootprintSideTiles(currentBuildingModeGo->PrefabId, t)) tiles.push_back(side);
  bool all = true;
  for (const Dot& tile : tiles) {
    const bool ok = MapManager::CanHoldBuildingInTotem(tile, CurrentTotemMid, false);
    // No early exit on a blocked tile: the remaining tiles still need their markers.
    all = all && ok;
    engine::GameObject* marker = Marker(buildingGoPool, singleToggleMeshGo);
    const engine::Vec3 w = tile.WorldPosition();
    marker->SetPosition({w.x, w.y, preGoButtonZ});
    if (auto* sprite = marker->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->color = ok ? dotYesColor : dotNoColor;
  }
  canSetIn = all;
}

// ---- The mode

void CameraBuilding::EnterBuildingMode(std::shared_ptr<MapBuildingData> d, std::string heroOnlyId) {
  // A mode started again over an unfinished one drops the old preview first.
  if (engine::GameObject* old = currentPreGameObj.get()) engine::World::Destroy(old);
  // Nothing of the last placement may leak into this one: canSetIn in particular stays false until
  // CheckFootprint has judged a tile.
  currentPreGameObj = {};
  currentBuildingModeGo = nullptr;
  onSelectModel = false;
  isRotate = false;
  canSetIn = false;
  // Must be set before ShowCandidates and CheckFootprint, which read it. Panning later changes the
  // focused totem but not this copy.
  CurrentTotemMid = GameManager::CurrentCameraFocusTotemMid();
  if (engine::GameObject* overlay = Overlay()) overlay->SetActive(true);
  selectHeroOnlyId = std::move(heroOnlyId);
  if (!d) return;

  // A road has no preview and leaves currentBuildingModeGo null, so SureBuildingMode returns false
  // for it. Each press has already taken effect, and the mode is left through CancelBuilding.
  if (IsRoadKind(*d)) {
    ShowCandidates(true);
    isRoadMode = true;
    return;
  }
  ShowCandidates(false);
  currentBuildingModeGo = d;
  isRoadMode = false;
  // The start position and the footprint check at the end use this same tile, so the player can
  // confirm without dragging first.
  const Dot tile = Dot::GetMidScreenGameTile();
  currentRayDot = Dot::GetWorldPosByDot(tile, false);
  currentRayDot.z = kPreviewStartZ;
  if (auto prefab = ResourcesLoader::GetBuildingPrefab(d->PrefabId)) {
    engine::GameObject* preview = engine::Templates::Instantiate(prefab, nullptr);
    preview->SetPosition(currentRayDot);
    if (engine::GameObject* bg = preview->Find("bg")) bg->SetActive(false);
    DrawPreviewPicture(*preview, *prefab);
    // While placing, the preview says what is being built.
    MapNameLabel::ShowOnPreview(preview, std::string(d->PrefabId), d->Name());
    currentPreGameObj = preview;
  }
  // These markers are destroyed rather than hidden, so the pool must be emptied too before
  // CheckFootprint fills it again.
  for (const engine::ObjectRef& r : buildingGoPool)
    if (engine::GameObject* go = r.get()) engine::World::Destroy(go);
  buildingGoPool.clear();
  CheckFootprint(tile);
}

// CameraMove::Update stores the result in ExecuteThisCameraFunction. It is taken after the rule
// has run, so the very press that grabs the preview already stops the pan. Road mode never sets
// onSelectModel, so the camera can still pan there.
bool CameraBuilding::DoUpdate() {
  if (isRoadMode)
    RoadRule();
  else if (currentBuildingModeGo)
    DragRule();
  return !onSelectModel;
}

void CameraBuilding::DragRule() {
  const engine::Touch* t = Pointer();
  if (!t) return;
  if (t->phase == engine::TouchPhase::Began) {
    // A press that misses the preview leaves onSelectModel false, and the same finger pans the
    // camera.
    if (!OverUi(*t) && HitsPreview(RayAt(*t))) onSelectModel = true;
    return;
  }
  if (t->phase == engine::TouchPhase::Ended || t->phase == engine::TouchPhase::Canceled) {
    if (engine::GameObject* preview = currentPreGameObj.get())
      if (auto* poly = preview->GetComponentInChildren<engine::PolygonCollider2D>(true)) poly->SetEnabled(true);
    onSelectModel = false;
    return;
  }
  // A second finger pauses the drag without letting go: onSelectModel stays set until the first
  // touch ends.
  if (engine::Input::touchCount() != 1) return;
  // Any collider under the finger will do, so a preview that lags behind a quick finger still
  // catches up. Over nothing it stays where it is.
  if (onSelectModel && RayAt(*t)) FollowPointer();
}

void CameraBuilding::FollowPointer() {
  engine::GameObject* preview = currentPreGameObj.get();
  if (!preview) {
    DevelopHelper::LogError("building mode: no preview to move");
    return;
  }
  // Frees the markers of the former tile so that CheckFootprint can reuse them on the new one.
  HideAll(buildingGoPool);
  const Dot tile = Dot::GetCurrentMouseGameTile();
  CheckFootprint(tile);
  const engine::Vec3 w = tile.WorldPosition();
  preview->SetPosition({w.x, w.y, preGoZ});
  // SureBuildingMode takes the building's tile from here. Without this line it would file the
  // building on the tile where the preview started.
  currentRayDot = w;
}

void CameraBuilding::RoadRule() {
  const engine::Touch* t = Pointer();
  // Only the first frame of a press counts. A held finger would otherwise lay and lift the tile
  // again at every update.
  if (!t || t->phase != engine::TouchPhase::Began || OverUi(*t)) return;
  const Dot tile = Dot::GetCurrentMouseGameTile();
  if (!MapManager::CanHoldBuildingInTotem(tile, CurrentTotemMid, true)) {
    Util::TitlePop("不能在这里修路");
    return;
  }
  auto& roads = GameManager::Roads();
  // Remove doubles as the test for an existing road. On a road tile it returns true, added is
  // false and the road is gone; on a bare tile it returns false and the road is added. The
  // background gets the same flag to redraw the tile.
  const bool added = !roads.Remove(tile);
  if (added) roads.Add(tile);
  if (BackgroundManager::Instance) BackgroundManager::Instance->ChangeRoad(tile, added);
}

bool CameraBuilding::SureBuildingMode(std::shared_ptr<MapBuildingData>& buildingData) {
  buildingData = nullptr;
  std::shared_ptr<MapBuildingData> building = currentBuildingModeGo;
  // These checks come before the record is changed, so a refusal leaves the placement as it was.
  if (!canSetIn || !building) return false;
  if (!MapManager::Instance) {
    DevelopHelper::LogError("building mode: no map to place the building on");
    return false;
  }
  auto info = KivaConfigReader::MapItemConfig::Find(building->PrefabId);
  // The record is completed before SetBuildingIn receives it: tile, Mid, flip and level.
  building->TilePosition = Dot::GetGamePosByWorldPos(currentRayDot.x, currentRayDot.y);
  building->Mid = GameManager::GetMid(info ? info->Type : BuildingType::UnFilish);
  building->IsFlip = isRotate;
  building->Lv = 1;

  // The first building of a flagged kind in the area is free; the area is the one the mode
  // began in, looked at before this building joins it.
  bool free = building->FirstFree();
  if (free)
    for (const auto& item : GameManager::GetAllItemInTotem(CurrentTotemMid))
      if (item && item->PrefabId == building->PrefabId) {
        free = false;
        break;
      }

  MapManager::Instance->SetBuildingIn(building, true);

  std::vector<SingleReward> cost = DataConstructor::GetBuildingNeed(*building, free);
  // The text "null" stands for no hero. An id that finds no hero keeps the plain cost.
  if (selectHeroOnlyId != "null") {
    if (auto hero = GameManager::GetHero(selectHeroOnlyId)) {
      cost = DataConstructor::GetBuildingNeedIncludeHero(*building, DataConstructor::GetHeroAddition(*hero), free);
      NoNegativeCounts(cost);
      // The build time travels in the cost list as the row with the id TimeRewardString. A
      // FinishTime of 6 with a time row of 4 becomes 4, while a FinishTime of 0 or 1 is left
      // alone. Negative counts were raised to 0 just before, so the time cannot drop below 0.
      for (const SingleReward& r : cost)
        if (r.id == Const::TimeRewardString && building->FinishTime > 1) building->FinishTime = r.count;
      // The view is given the record again because FinishTime may have changed since the building
      // was filed.
      if (MapItem* view = MapManager::GetItem(building->Mid)) view->OnSpwan(building);
    }
  }
  GameTribeAssetManager::UseTribeAssets(building->BelongTotemMid(), building, cost);

  // ExitBuildingMode clears the reference to the preview, so destroying it afterwards would no
  // longer be possible from here.
  if (engine::GameObject* preview = currentPreGameObj.get()) engine::World::Destroy(preview);
  ExitBuildingMode();
  StateHooks::refreshHud();
  buildingData = building;
  return true;
}

// Undoes what entering switched: building clicks, camera movement and the HUD come back, and the
// overlay goes. Candidate markers stay in their pool for the next placement, while footprint
// markers are destroyed. Clearing currentBuildingModeGo makes a second confirm fail.
void CameraBuilding::ExitBuildingMode() {
  HideAll(dotsPool);
  if (engine::GameObject* overlay = Overlay()) overlay->SetActive(false);
  currentPreGameObj = {};
  onSelectModel = false;
  isRoadMode = false;
  GameManager::AlllowBuildingClick(true);
  GameManager::alllowCameraMove = true;
  for (const engine::ObjectRef& r : buildingGoPool)
    if (engine::GameObject* go = r.get()) engine::World::Destroy(go);
  buildingGoPool.clear();
  currentBuildingModeGo = nullptr;
  MapHooks::setHudShown(true);
}

// Drops a building that was not filed, so there is nothing to refund. Roads laid in road mode
// stay, since RoadRule writes them straight into GameManager::Roads().
void CameraBuilding::CancelBuilding() {
  if (engine::GameObject* preview = currentPreGameObj.get()) engine::World::Destroy(preview);
  ExitBuildingMode();
}

void CameraBuilding::RotateCurrentBuilding() {
  // The footprint depends on the PrefabId and the tile, not on this flag, so canSetIn needs no new
  // check.
  isRotate = !isRotate;
  if (engine::GameObject* preview = currentPreGameObj.get()) preview->mirror = isRotate;
}
