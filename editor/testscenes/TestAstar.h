#pragma once
// The path replay: a 20 x 20 grid of search nodes with a debug view per node, and a routine
// that colours the views of a found path one node every 0.1 s.
#include <stack>
#include <string>
#include <vector>

#include "core/grid/AStarWrapper.h"
#include "engine/Object.h"

// The debug view of one search node.
class PointItem : public engine::Behaviour {
 public:
  KivaAstar::Point node;
  // Colours the view's picture blue.
  void MarkBlue();
  bool blue() const { return blue_; }

 private:
  bool blue_ = false;
};

class TestAstar : public engine::Behaviour {
 public:
  engine::GameObject* go = nullptr;
  static constexpr int w = 20;
  static constexpr int h = 20;
  KivaAstar::Point map[w][h];
  std::vector<PointItem*> list;
  // A node view per grid tile (set in the scene; none by default).
  std::string itemTemplate;

  void Configure(const nlohmann::json& settings) override;
  void Awake() override;
  // Replays the path, one node every 0.1 s (no caller).
  engine::Routine Show(std::stack<KivaAstar::Point> path);
};
