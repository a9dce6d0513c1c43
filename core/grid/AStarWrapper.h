#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stack>
#include <unordered_map>
#include <vector>

#include "core/grid/Dot.h"
#include "core/grid/PathPackage.h"
#include "core/grid/PathRules.h"

namespace KivaAstar {

// One search node: a tile with the costs and parent of the search that reached it last.
class Point {
 public:
  int X = 0;
  int Y = 0;
  Point* Parent = nullptr;
  float G = 0;  // cost from the start
  float H = 0;  // estimate to the goal, building penalty included
  float F = 0;  // G + H

  Point() = default;
  explicit Point(const Dot& d) : X(d.X), Y(d.Y) {}
  Dot GameDot() const { return Dot(X, Y); }

 private:
  friend class AStarWrapper;
  // Which search last touched the node, and whether it is open or closed in that search.
  std::uint32_t search_ = 0;
  std::uint8_t list_ = 0;
  // The node's place in the open list's entry order, for ties on F.
  std::uint32_t entry_ = 0;
};

// The nodes of every tile any search has touched, one per tile, kept for the life of the
// process so that later searches reuse them. Nodes live in square blocks of tiles, so that a
// search's neighbours sit close together in memory.
class PointCache {
 public:
  Point* Find(int x, int y) const;
  Point* GetOrCreate(int x, int y);
  // Tiles that have a node.
  std::size_t size() const { return count_; }
  void Clear();

 private:
  friend class AStarWrapper;
  static constexpr int kShift = 6;
  static constexpr int kSide = 1 << kShift;
  struct Block {
    Point nodes[kSide * kSide];
    std::uint64_t made[kSide];  // bit y of row x: the tile has a node
  };
  static std::uint64_t KeyOf(int bx, int by) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(bx)) << 32) | static_cast<std::uint32_t>(by);
  }
  Block* BlockOf(int x, int y, bool create) const;

  mutable std::unordered_map<std::uint64_t, std::unique_ptr<Block>> blocks_;
  mutable std::uint64_t lastKey_ = 0;
  mutable Block* last_ = nullptr;
  std::size_t count_ = 0;
};

// A* over the four edge neighbours of a tile, for troops, wagons and other movers.
//
// Among open nodes the smallest F is expanded next, the earliest to enter the open list on
// ties; neighbours are tried in the order (X+1, Y), (X, Y+1), (X, Y-1), (X-1, Y). The goal is
// accepted as soon as it enters the open list, so the route is the first found rather than
// the cheapest; that is intended. A search gives up after 1401 expansions.
class AStarWrapper {
 public:
  static constexpr int MaxExpansions = 1401;

  // True with the route when one exists (or start equals goal). Popping `path` yields the start,
  // every step in walking order and the goal last; when start equals goal, or on failure, it
  // holds the goal alone. Main thread only: searches share the node cache.
  static bool FindSoilderPath(PathPackage& package, std::stack<Dot>& path);

  // The map's movement rules, installed by the map scene. With none installed every step is
  // refused (and reported to the developer log), so only start-equals-goal requests succeed.
  static void SetRules(std::shared_ptr<IPathRules> rules);
  static IPathRules* Rules();

  static const PointCache& Cache() { return cache_; }
  // Expansions of the last search (for tests and benchmarks).
  static int LastExpansions() { return lastExpansions_; }
  // Drops the node cache and the rules (tests only; in play the cache lives as long as the process).
  static void Reset();

 private:
  // An open-list entry: F and the entry order packed so that one comparison orders them.
  struct OpenEntry {
    std::uint64_t key;
    Point* node;
  };
  static bool Search(PathPackage& package, Point*& goalNode);
  static void PushOpen(Point* node);
  static Point* PopOpen();
  static float Penalty(const Dot& tile, const PathPackage& package, IPathRules::Mover kind);

  static PointCache cache_;
  static std::vector<Point*> tempPath_;
  static std::vector<OpenEntry> open_;
  static std::shared_ptr<IPathRules> rules_;
  static std::uint32_t search_;
  static std::uint32_t nextEntry_;
  static int lastExpansions_;
};

}  // namespace KivaAstar
