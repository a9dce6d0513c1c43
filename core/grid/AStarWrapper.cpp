#include "core/grid/AStarWrapper.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/state/IHealth.h"
#include "core/state/MapBuildingData.h"
#include "engine/DevLog.h"

namespace KivaAstar {

namespace {

constexpr std::uint8_t kOpen = 1;
constexpr std::uint8_t kClosed = 2;

// Floats as unsigned words in the same order (no NaN arises: costs are sums of whole numbers).
std::uint32_t Ordered(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

}  // namespace

PointCache AStarWrapper::cache_;
std::vector<Point*> AStarWrapper::tempPath_;
std::vector<AStarWrapper::OpenEntry> AStarWrapper::open_;
std::shared_ptr<IPathRules> AStarWrapper::rules_;
std::uint32_t AStarWrapper::search_ = 0;
std::uint32_t AStarWrapper::nextEntry_ = 0;
int AStarWrapper::lastExpansions_ = 0;

PointCache::Block* PointCache::BlockOf(int x, int y, bool create) const {
  const std::uint64_t key = KeyOf(x >> kShift, y >> kShift);
  if (last_ != nullptr && lastKey_ == key) return last_;
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    if (!create) return nullptr;
    auto block = std::make_unique<Block>();
    std::memset(block->made, 0, sizeof block->made);
    it = blocks_.emplace(key, std::move(block)).first;
  }
  lastKey_ = key;
  last_ = it->second.get();
  return last_;
}

Point* PointCache::Find(int x, int y) const {
  Block* block = BlockOf(x, y, false);
  if (block == nullptr) return nullptr;
  const int lx = x & (kSide - 1), ly = y & (kSide - 1);
  if (!(block->made[lx] >> ly & 1u)) return nullptr;
  return &block->nodes[lx * kSide + ly];
}

Point* PointCache::GetOrCreate(int x, int y) {
  Block* block = BlockOf(x, y, true);
  const int lx = x & (kSide - 1), ly = y & (kSide - 1);
  Point* node = &block->nodes[lx * kSide + ly];
  if (!(block->made[lx] >> ly & 1u)) {
    block->made[lx] |= std::uint64_t{1} << ly;
    *node = Point(Dot(x, y));
    ++count_;
  }
  return node;
}

void PointCache::Clear() {
  blocks_.clear();
  last_ = nullptr;
  lastKey_ = 0;
  count_ = 0;
}

void AStarWrapper::SetRules(std::shared_ptr<IPathRules> rules) { rules_ = std::move(rules); }

IPathRules* AStarWrapper::Rules() { return rules_.get(); }

void AStarWrapper::Reset() {
  cache_.Clear();
  tempPath_.clear();
  open_.clear();
  rules_.reset();
  search_ = 0;
  lastExpansions_ = 0;
}

bool AStarWrapper::FindSoilderPath(PathPackage& package, std::stack<Dot>& path) {
  path = std::stack<Dot>();
  lastExpansions_ = 0;
  if (package.start == package.end) {
    path.push(package.end);
    return true;
  }
  Point* goal = nullptr;
  if (!Search(package, goal)) {
    path.push(package.end);
    return false;
  }
  // The parent chain from the goal back to the start (which has no parent and is left out).
  tempPath_.clear();
  for (Point* p = goal; p != nullptr && p->Parent != nullptr; p = p->Parent) {
    tempPath_.push_back(p);
    if (p->Parent == p) break;
  }
  for (Point* p : tempPath_) path.push(p->GameDot());
  path.push(Dot(package.start.X, package.start.Y));
  return true;
}

// The open list is a heap on (F, entry order): the smallest F first, the earliest entry on ties.
void AStarWrapper::PushOpen(Point* node) {
  const std::uint64_t key = static_cast<std::uint64_t>(Ordered(node->F)) << 32 | node->entry_;
  open_.push_back(OpenEntry{key, node});
  std::push_heap(open_.begin(), open_.end(), [](const OpenEntry& a, const OpenEntry& b) { return a.key > b.key; });
}

// The open node with the smallest F, earliest entry on ties. Entries left behind by a node's
// cheaper re-parenting, or by a node already expanded, are dropped on the way.
Point* AStarWrapper::PopOpen() {
  auto later = [](const OpenEntry& a, const OpenEntry& b) { return a.key > b.key; };
  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), later);
    OpenEntry top = open_.back();
    open_.pop_back();
    Point* node = top.node;
    if (node->search_ == search_ && node->list_ == kOpen && Ordered(node->F) == top.key >> 32) return node;
  }
  return nullptr;
}

// A troop prefers walking around strong buildings: a hittable building on the tile, other than
// the troop's own barracks, adds a twentieth of its hit points (in whole hundreds) to H.
float AStarWrapper::Penalty(const Dot& tile, const PathPackage& package, IPathRules::Mover kind) {
  if (kind != IPathRules::Mover::Soilder) return 0.0f;
  MapItemData* item = rules_->ItemOn(tile);
  if (item == nullptr) return 0.0f;
  auto* health = dynamic_cast<IHealth*>(item);
  if (health == nullptr || dynamic_cast<MapBuildingData*>(item) == nullptr) return 0.0f;
  if (item->Mid == rules_->BelongSoilderHouseMid(*package.ItemData)) return 0.0f;
  return static_cast<float>(health->CurrentHp() / 100) * 5.0f;
}

bool AStarWrapper::Search(PathPackage& package, Point*& goalNode) {
  if (!rules_) {
    engine::DevLog::Error("path search: no movement rules installed, every step refused");
    return false;
  }
  if (++search_ == 0) {
    // The search counter wrapped: forget every node's old marks.
    for (auto& [key, block] : cache_.blocks_) {
      for (Point& p : block->nodes) p.search_ = 0;
    }
    search_ = 1;
  }
  const IPathRules::Mover kind = rules_->KindOf(package.ItemData.get());
  const Dot goal = package.end;
  open_.clear();
  nextEntry_ = 0;

  Point* start = cache_.GetOrCreate(package.start.X, package.start.Y);
  start->Parent = nullptr;
  start->G = start->H = start->F = 0;
  start->search_ = search_;
  start->list_ = kOpen;
  start->entry_ = nextEntry_++;
  PushOpen(start);

  int expansions = 0;
  while (Point* current = PopOpen()) {
    current->list_ = kClosed;
    const Dot from = current->GameDot();
    const int nx[4] = {current->X + 1, current->X, current->X, current->X - 1};
    const int ny[4] = {current->Y, current->Y + 1, current->Y - 1, current->Y};
    Point* reachedGoal = nullptr;
    for (int i = 0; i < 4; ++i) {
      Point* n = cache_.Find(nx[i], ny[i]);
      if (n != nullptr && n->search_ == search_ && n->list_ == kClosed) continue;
      const Dot to(nx[i], ny[i]);
      bool allowed = false;
      switch (kind) {
        case IPathRules::Mover::Soilder: allowed = rules_->CanSoilderGo(from, to, package); break;
        case IPathRules::Mover::Transporter: allowed = rules_->CanTransporterGo(from, to, package); break;
        case IPathRules::Mover::Other: allowed = rules_->CanMovementGo(to, package); break;
      }
      if (!allowed) continue;
      if (n == nullptr) n = cache_.GetOrCreate(nx[i], ny[i]);
      const float g = current->G + 1.0f;  // an edge step is one straight-line unit
      if (n->search_ == search_ && n->list_ == kOpen) {
        if (g < n->G) {
          n->Parent = current;
          n->G = g;
          n->F = n->H + g;
          PushOpen(n);
        }
        continue;
      }
      n->search_ = search_;
      n->list_ = kOpen;
      n->entry_ = nextEntry_++;
      n->Parent = current;
      n->G = g;
      n->H = static_cast<float>(std::abs(goal.X - n->X) + std::abs(goal.Y - n->Y)) + Penalty(to, package, kind);
      n->F = n->G + n->H;
      PushOpen(n);
      if (n->X == goal.X && n->Y == goal.Y) reachedGoal = n;
    }
    ++expansions;
    lastExpansions_ = expansions;
    if (reachedGoal != nullptr) {
      goalNode = reachedGoal;
      return true;
    }
    if (expansions >= MaxExpansions) return false;
  }
  return false;
}

}  // namespace KivaAstar
