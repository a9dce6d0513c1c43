#pragma once
// A small movement-rules fake for the path search, and a plain transcription of the search
// with linear open and closed lists, against which the real search is compared.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stack>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/grid/AStarWrapper.h"
#include "core/state/IHealth.h"
#include "core/state/MapBuildingData.h"
#include "core/state/MapItemData.h"

namespace astartest {

using KivaAstar::IPathRules;
using KivaAstar::PathPackage;

// A building with fixed hit points.
class HitBuilding : public MapBuildingData {
 public:
  int hp;
  HitBuilding(int mid, int hp_) : MapBuildingData("testbuilding", mid), hp(hp_) {}
  int CurrentHp() override { return hp; }
};

// Something that can be hit but is no building (a troop, a wagon).
class HitUnit : public MapItemData, public IHealth {
 public:
  int hp;
  HitUnit(int mid, int hp_) : MapItemData("infantry", mid), hp(hp_) {}
  MapItem* Item() override { return nullptr; }
  int CurrentHp() override { return hp; }
  bool IsDead() override { return hp <= 0; }
  DamagePackage Damage(IAttack*, engine::serial::List<SkillData>) override { return {}; }
  void OnCured(int) override {}
};

// A mover record; the fake tells troops, wagons and others apart by template id.
inline std::shared_ptr<MapItemData> Mover(const std::string& kind, int mid = 1500000001) {
  return std::make_shared<MapItemData>(kind, mid);
}

// Tiles are blocked or free per mover kind; items stand on tiles for the penalty. Records the
// step tests it was asked.
class FakeMap : public IPathRules {
 public:
  int width = 0, height = 0;  // tiles outside [0, width) x [0, height) are blocked; 0 = unbounded
  std::unordered_set<long long> blocked;
  std::unordered_map<long long, std::shared_ptr<MapItemData>> items;
  int soilderHouseMid = 0;
  int stepTests = 0;

  static long long Key(int x, int y) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(y); }
  void Block(int x, int y) { blocked.insert(Key(x, y)); }
  void Put(int x, int y, std::shared_ptr<MapItemData> item) { items[Key(x, y)] = std::move(item); }

  bool Free(const Dot& to, PathPackage& p) {
    ++stepTests;
    if (width > 0 && (to.X < 0 || to.Y < 0 || to.X >= width || to.Y >= height)) return false;
    for (const Dot& d : p.ManualBanDot()) {
      if (d == to) return false;
    }
    return blocked.count(Key(to.X, to.Y)) == 0;
  }

  Mover KindOf(const MapItemData* mover) override {
    if (mover == nullptr) return Mover::Other;
    if (mover->PrefabId == "infantry") return Mover::Soilder;
    if (mover->PrefabId == "wagon") return Mover::Transporter;
    return Mover::Other;
  }
  bool CanSoilderGo(const Dot&, const Dot& to, PathPackage& p) override { return Free(to, p); }
  bool CanTransporterGo(const Dot&, const Dot& to, PathPackage& p) override { return Free(to, p); }
  bool CanMovementGo(const Dot& to, PathPackage& p) override { return Free(to, p); }
  MapItemData* ItemOn(const Dot& tile) override {
    auto it = items.find(Key(tile.X, tile.Y));
    return it == items.end() ? nullptr : it->second.get();
  }
  int BelongSoilderHouseMid(const MapItemData&) override { return soilderHouseMid; }
};

// The search exactly as the game's rules describe it, with nothing clever: a tile-to-node
// dictionary kept across searches, an open list scanned for the smallest F (first wins on
// ties) and a closed list scanned for membership.
class PlainListAStar {
 public:
  struct Node {
    int X = 0, Y = 0;
    Node* Parent = nullptr;
    float G = 0, H = 0, F = 0;
  };

  explicit PlainListAStar(IPathRules* rules) : rules_(rules) {}
  int expansions = 0;

  bool FindSoilderPath(PathPackage& package, std::stack<Dot>& path) {
    path = std::stack<Dot>();
    expansions = 0;
    if (package.start == package.end) {
      path.push(package.end);
      return true;
    }
    Node start{package.start.X, package.start.Y};
    Node goal{package.end.X, package.end.Y};
    std::vector<Node*> open{&start};
    std::vector<Node*> closed;
    while (!open.empty()) {
      size_t best = 0;
      for (size_t i = 1; i < open.size(); ++i) {
        if (open[i]->F < open[best]->F) best = i;
      }
      Node* current = open[best];
      open.erase(open.begin() + static_cast<long>(best));
      closed.push_back(current);

      std::vector<Node*> around;
      const int nx[4] = {current->X + 1, current->X, current->X, current->X - 1};
      const int ny[4] = {current->Y, current->Y + 1, current->Y - 1, current->Y};
      for (int i = 0; i < 4; ++i) {
        if (CanGo(Dot(current->X, current->Y), Dot(nx[i], ny[i]), package)) around.push_back(Cached(nx[i], ny[i]));
      }
      std::vector<Node*> kept;
      for (Node* n : around) {
        if (!Contains(closed, n)) kept.push_back(n);
      }
      for (Node* n : kept) {
        if (Node* inOpen = Get(open, n)) {
          float g = current->G + Distance(current, inOpen);
          if (g < inOpen->G) {
            inOpen->Parent = current;
            inOpen->G = g;
            inOpen->F = inOpen->H + g;
          }
        } else {
          n->Parent = current;
          n->G = current->G + Distance(current, n);
          n->H = static_cast<float>(std::abs(goal.X - n->X) + std::abs(goal.Y - n->Y)) + Penalty(n, package);
          n->F = n->G + n->H;
          open.push_back(n);
        }
      }
      ++expansions;
      if (Node* end = Get(open, &goal)) {
        std::vector<Node*> chain;
        for (Node* p = end; p->Parent != nullptr; p = p->Parent) {
          chain.push_back(p);
          if (p->Parent == p) break;
        }
        for (Node* p : chain) path.push(Dot(p->X, p->Y));
        path.push(Dot(start.X, start.Y));
        return true;
      }
      if (expansions >= 1401) break;
    }
    path.push(package.end);
    return false;
  }

 private:
  static float Distance(const Node* a, const Node* b) {
    float dx = static_cast<float>(a->X - b->X), dy = static_cast<float>(a->Y - b->Y);
    return std::sqrt(dx * dx + dy * dy);
  }
  static bool Contains(const std::vector<Node*>& list, const Node* n) { return Get(list, n) != nullptr; }
  static Node* Get(const std::vector<Node*>& list, const Node* n) {
    for (Node* m : list) {
      if (m->X == n->X && m->Y == n->Y) return m;
    }
    return nullptr;
  }
  Node* Cached(int x, int y) {
    auto& slot = cache_[FakeMap::Key(x, y)];
    if (!slot) slot = std::make_unique<Node>(Node{x, y});
    return slot.get();
  }
  bool CanGo(const Dot& from, const Dot& to, PathPackage& p) {
    switch (rules_->KindOf(p.ItemData.get())) {
      case IPathRules::Mover::Soilder: return rules_->CanSoilderGo(from, to, p);
      case IPathRules::Mover::Transporter: return rules_->CanTransporterGo(from, to, p);
      default: return rules_->CanMovementGo(to, p);
    }
  }
  float Penalty(const Node* n, PathPackage& p) {
    if (rules_->KindOf(p.ItemData.get()) != IPathRules::Mover::Soilder) return 0;
    MapItemData* item = rules_->ItemOn(Dot(n->X, n->Y));
    auto* health = dynamic_cast<IHealth*>(item);
    if (health == nullptr || dynamic_cast<MapBuildingData*>(item) == nullptr) return 0;
    if (item->Mid == rules_->BelongSoilderHouseMid(*p.ItemData)) return 0;
    return static_cast<float>(health->CurrentHp() / 100) * 5;
  }

  IPathRules* rules_;
  std::unordered_map<long long, std::unique_ptr<Node>> cache_;
};

// The stack's tiles from top to bottom, as "(X,Y)(X,Y)...".
inline std::string Walk(std::stack<Dot> path) {
  std::string tiles;
  while (!path.empty()) {
    tiles += "(" + std::to_string(path.top().X) + "," + std::to_string(path.top().Y) + ")";
    path.pop();
  }
  return tiles;
}

}  // namespace astartest
