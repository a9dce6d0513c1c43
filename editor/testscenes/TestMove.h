#pragma once
// The road walker: a figure that walks the road tiles listed in `rds`, taking a side road or
// going straight at every tile, faster for a moment after a click on it.
#include <functional>
#include <vector>

#include "core/grid/Dot.h"
#include "engine/Math.h"
#include "engine/Object.h"

class testMove : public engine::Behaviour {
 public:
  enum class MoveDir : int { p2 = 0, p3 = 1, p2p = 2, p3p = 3 };

  engine::Vec3 target;
  Dot currentDot;
  MoveDir dir = MoveDir::p2;
  std::vector<Dot> rds;
  float speed = 0.01f;
  float extraSpeed = 0.02f;
  float timer = 0;
  // Which tiles count as road (MapManager.IsMyRoad unless a test puts another).
  std::function<bool(int x, int y)> isRoad;

  testMove();
  void Configure(const nlohmann::json& settings) override;
  void Start() override;
  void Update() override;

  // The road list the walker starts from: none built in.
  void ListRoad() { rds.clear(); }
  static Dot Step(Dot d, MoveDir m);
  static MoveDir GetLeft(MoveDir m);
  static MoveDir GetRight(MoveDir m);
  static MoveDir GetBack(MoveDir m);
  // At a crossing with roads on both sides: a draw from 0 to 99 of at most 50 goes left.
  static bool LeftAtCrossing(int draw) { return draw <= 50; }
  // Chooses the next tile from the roads to the left, right, ahead and behind.
  void FindNext3();
  // A random neighbour (no caller).
  void FindNext();
  void FindNext2() {}
  // Mirrors the figure for the directions that face left.
  void Flip();
  // A press on the walker: faster for 0.3 s.
  void OnPressed();

 private:
  void GoTo(Dot d, MoveDir m);
  bool Road(Dot d) const;
};
