#pragma once
// A first try at planning production from goals: goods ("monos") are made by actions from other
// goods, and a goal (a count of one goods) is broken down into the runs of actions that make it
// from the stock at hand. Nothing of the game calls it; it writes its plan to the developer log.
#include <memory>
#include <string>
#include <vector>

#include "core/state/OrderedMap.h"

// A count of goods, or a count of runs of an action.
struct Need {
  std::string id;
  int count = 0;
};

// A goods of the plan: its stock and the actions that produce it.
class Mono {
 public:
  std::string name;
  std::string id;
  int count = 0;
  std::vector<std::string> origins;
  int cost = 0;
  int time = 0;
};

// An action of the plan: what one run takes and makes.
class AAction {
 public:
  std::string id;
  std::string name;
  std::vector<Need> needs;
  std::vector<Need> outs;
  int time = 0;
};

class Goap {
 public:
  // How deep a goal may break down into shortages before the planner gives up (a cycle of
  // actions would never end).
  static constexpr int kMaxDepth = 32;

  // Starts a new plan over these goods and actions (indexed by id, the last of an id winning).
  static void OpenGoap(const std::vector<std::shared_ptr<Mono>>& monos, const std::vector<std::shared_ptr<AAction>>& actions);
  // Plans `count` of goods `id`: nothing when the stock covers it; else runs of its first
  // producing action, as many as the inputs in stock allow, and the inputs lacked planned in
  // turn. Stops (logged) at a goods or action it does not know, a goods no action produces,
  // and below kMaxDepth shortages.
  static void StartDo(const std::string& id, int count);
  // Queues n.count runs of action n.id and takes their inputs from the stock.
  static void AddAction(const Need& n);
  // Empties the queue into one line per queued action ("name:runs") and hands the text to the
  // developer log; returns it.
  static std::string Print();
  static void CombineStr() {}

  static inline OrderedMap<std::string, std::shared_ptr<Mono>> monos;
  static inline OrderedMap<std::string, std::shared_ptr<AAction>> actions;
  static inline std::vector<Need> todo;  // front first
  static inline std::string GlobleStr;

 private:
  static void StartDo(const std::string& id, int count, int depth);
  static std::shared_ptr<Mono> FindMono(const std::string& id);
};
