#include "economy/totem/BuildingTotem.h"

#include <algorithm>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "core/rules/Const.h"
#include "core/services/Util.h"
#include "core/state/GameManager.h"
#include "core/ui/UiBind.h"
#include "economy/totem/TotemData.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/user/UserManager.h"
#include "map/MapHooks.h"
#include "map/MapManager.h"
#include "map/minimap/MipMapUtil.h"

namespace {

bool LinesAlwaysLit() { return UserManager::User && UserManager::User->totemLineAlwaysLight; }

}  // namespace

void BuildingTotem::Configure(const nlohmann::json& s) {
  BuildingItem::Configure(s);
  for (int i = 0; i < 5; ++i) {
    const std::string key = "totemLvPic" + std::to_string(i + 1);
    uibind::Read(s, key.c_str(), totemLvPic[i]);
    uibind::Read(s, (key + "_Winter").c_str(), totemLvPicWinter[i]);
  }
  uibind::Read(s, "line", lineName_);
}

std::shared_ptr<TotemData> BuildingTotem::TotemItemData() const { return std::dynamic_pointer_cast<TotemData>(data); }

void BuildingTotem::OnSpwan(std::shared_ptr<MapItemData> d) {
  BuildingItem::OnSpwan(std::move(d));
  isShowingLine = false;
  if (LinesAlwaysLit()) ShowBuildingFunctionRound();
}

int BuildingTotem::PictureSet(int lv) { return std::clamp(lv / 2 + 1, 1, 5); }

void BuildingTotem::RefreshWinterPic() {
  if (!body || !buildingData) return;
  const int set = PictureSet(buildingData->Lv) - 1;
  body->sprite = Util::GetWeather() == 4 ? totemLvPicWinter[set] : totemLvPic[set];
}

void BuildingTotem::RefreshOnDamage() {
  if (buildingData) OnSpwan(buildingData);
}

void BuildingTotem::OnDead(IAttack* /*attacker*/, const std::vector<engine::Vec3>& buildingPos) {
  for (const engine::Vec3& p : buildingPos) MapHooks::fbxShowBoom(p);
  if (buildingData) OnSpwan(buildingData);
}

engine::LineRenderer* BuildingTotem::Line() {
  if (line) return line;
  if (engine::GameObject* o = uibind::Object(gameObject(), lineName_)) line = o->GetComponent<engine::LineRenderer>();
  if (!line) line = gameObject()->GetComponentInChildren<engine::LineRenderer>(true);
  if (!line) line = gameObject()->AddComponent<engine::LineRenderer>();
  return line;
}

void BuildingTotem::InternalHideTotemLine() {
  // A drawing still under way stops too, or it would go on adding points after the hide.
  if (drawing_) StopRoutine(drawing_);
  drawing_ = 0;
  Line()->points.clear();
  isShowingLine = false;
}

namespace {

// A tile's corners relative to its world position, counter-clockwise: left, bottom, right, top.
constexpr float kCorner[4][2] = {{-2, 0}, {0, -1}, {2, 0}, {0, 1}};

// The corners of a boundary tile's outer edges. Edge k joins corner k and corner k + 1 and faces
// P2, P3, PRightUp, PLeftUp for k = 0..3. The path runs from the end of the last inside edge of
// the one run of inside edges along the outside edges; none when no edge, every edge or two
// opposite edges are inside.
std::vector<engine::Vec3> CornerPath(Dot tile, const bool inside[4]) {
  int count = 0;
  for (int k = 0; k < 4; ++k) count += inside[k] ? 1 : 0;
  if (count == 0 || count == 4) return {};
  if (count == 2 && inside[0] == inside[2]) return {};
  int last = 0;
  for (int k = 0; k < 4; ++k)
    if (inside[k] && !inside[(k + 1) % 4]) last = k;
  const engine::Vec3 at = tile.WorldPosition();
  std::vector<engine::Vec3> path;
  for (int step = 0; step <= 4 - count; ++step) {
    const int c = (last + 1 + step) % 4;
    path.push_back({at.x + kCorner[c][0], at.y + kCorner[c][1], 0});
  }
  return path;
}

bool SamePlace(const engine::Vec3& a, const engine::Vec3& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

std::vector<engine::Vec3> BuildingTotem::OutlinePoints(const std::vector<Dot>& area) {
  // Tiles by their place only.
  std::unordered_set<long long> in;
  auto key = [](const Dot& d) { return (static_cast<long long>(d.X) << 32) ^ static_cast<unsigned>(d.Y); };
  for (const Dot& d : area) in.insert(key(d));
  std::vector<std::vector<engine::Vec3>> paths;
  for (const Dot& tile : area) {
    const Dot around[4] = {tile.P2(), tile.P3(), tile.PRightUp(), tile.PLeftUp()};
    bool inside[4];
    bool boundary = false;
    for (int k = 0; k < 4; ++k) {
      inside[k] = in.count(key(around[k])) != 0;
      boundary = boundary || !inside[k];
    }
    if (!boundary) continue;
    auto path = CornerPath(tile, inside);
    if (!path.empty()) paths.push_back(std::move(path));
  }
  std::vector<engine::Vec3> points;
  if (paths.empty()) return points;
  // Chained from the first path: each next path starts where the current one ends; it closes
  // when a path starting where the first starts has been added, and a path is used only once.
  const engine::Vec3 start = paths[0].front();
  std::vector<bool> used(paths.size(), false);
  size_t current = 0;
  for (;;) {
    size_t next = paths.size();
    for (size_t i = 0; i < paths.size(); ++i)
      if (SamePlace(paths[i].front(), paths[current].back())) {
        next = i;
        break;
      }
    if (next == paths.size() || used[next]) break;
    used[next] = true;
    points.insert(points.end(), paths[next].begin() + 1, paths[next].end());
    current = next;
    if (SamePlace(paths[next].front(), start)) break;
  }
  if (points.empty()) return points;
  points.push_back(points.front());
  return points;
}

void BuildingTotem::ShowBuildingFunctionRound() {
  if (isShowingLine) return;
  auto totem = TotemItemData();
  if (!totem) return;
  engine::LineRenderer* l = Line();
  const std::string party = totem->PartyId();
  if (party != GameManager::PlayerPartyId()) {
    engine::Color c = party == Const::WildTotemParyt ? engine::Color::Black() : MapManager::MipUtil()->GetColor(party);
    c.a = 0.5f;
    l->color = c;
  }
  std::vector<engine::Vec3> points = OutlinePoints(totem->AffectArea().View());
  if (points.empty()) return;
  drawing_ = StartRoutine(DrawLine(std::move(points)));
}

engine::Routine BuildingTotem::DrawLine(std::vector<engine::Vec3> points) {
  isShowingLine = true;
  engine::LineRenderer* l = Line();
  l->worldSpace = true;
  l->points.clear();
  for (const engine::Vec3& p : points) {
    l->points.push_back(p);
    co_await engine::WaitSeconds{0.01f};
  }
  if (LinesAlwaysLit()) co_return;
  co_await engine::WaitSeconds{3.0f};
  l->points.clear();
  isShowingLine = false;
}
