/*
 * Breaks a goal into queued action runs by depth-first recursion: StartDo compares the goal with
 * the stock, AddAction queues the runs and deducts their inputs, and shortages become goals of
 * their own. The plan lives in static members, so only one exists at a time: OpenGoap fills it,
 * StartDo calls extend it, and Print drains the queue but leaves the stock reduced.
 */
#include "core/relations/Goap.h"

#include <algorithm>

#include "core/services/DevelopHelper.h"

void Goap::OpenGoap(const std::vector<std::shared_ptr<Mono>>& givenMonos,
                    const std::vector<std::shared_ptr<AAction>>& givenActions) {
  GlobleStr.clear();
  monos.Clear();
  actions.Clear();
  todo.clear();
  // The map shares the caller's objects, so the counts AddAction lowers are the caller's own.
  for (const auto& m : givenMonos)
    if (m) monos.Set(m->id, m);
  for (const auto& a : givenActions)
    if (a) actions.Set(a->id, a);
}

std::shared_ptr<Mono> Goap::FindMono(const std::string& id) {
  const auto* m = monos.Find(id);
  return m ? *m : nullptr;
}

void Goap::StartDo(const std::string& id, int count) { StartDo(id, count, 0); }

void Goap::StartDo(const std::string& id, int count, int depth) {
  // Giving up here keeps the runs already queued at shallower depths, with their inputs deducted.
  if (depth >= kMaxDepth) {
    DevelopHelper::Log("goap: gave up on " + id + " after " + std::to_string(kMaxDepth) + " shortages in a row");
    return;
  }
  auto mono = FindMono(id);
  if (!mono) {
    DevelopHelper::Log("goap: no goods " + id);
    return;
  }
  if (mono->count >= count) return;
  const int shortfall = count - mono->count;
  if (mono->origins.empty()) {
    DevelopHelper::Log("goap: nothing produces " + id);
    return;
  }
  const auto* found = actions.Find(mono->origins.front());
  if (!found || !*found) {
    DevelopHelper::Log("goap: no action " + mono->origins.front());
    return;
  }
  const AAction& action = **found;

  int perRun = 0;
  for (const Need& out : action.outs) {
    if (out.id == id) {
      perRun = out.count;
      break;
    }
  }
  // A shortfall of 7 at 3 per run gives 7 / 3 + 1 = 3 runs; without a positive output count the
  // division is skipped and one run is planned.
  const int runs = (perRun > 0 ? shortfall / perRun : 0) + 1;

  // The stock of each input (none counts as 0) and whether it covers the runs.
  std::vector<int> stock;
  bool enough = true;
  for (const Need& in : action.needs) {
    auto m = FindMono(in.id);
    stock.push_back(m ? m->count : 0);
    if (stock.back() < runs * in.count) enough = false;
  }
  if (enough) {
    AddAction(Need{action.id, runs});
    return;
  }

  int possible = 999;
  std::vector<Need> shortages;
  for (std::size_t i = 0; i < action.needs.size(); ++i) {
    const Need& in = action.needs[i];
    // The scarcest input sets the limit: with 3 runs wanted, 2 needed per run and 5 in stock,
    // possible is 2 and lack is 1. A zero count would divide by zero.
    if (in.count > 0) possible = std::min(possible, stock[i] / in.count);
    const int lack = runs * in.count - stock[i];
    if (lack >= 1) shortages.push_back(Need{in.id, lack});
  }
  if (possible > 0) AddAction(Need{action.id, possible});
  for (const Need& s : shortages) StartDo(s.id, s.count, depth + 1);
}

void Goap::AddAction(const Need& n) {
  const auto* found = actions.Find(n.id);
  if (found && *found) {
    for (const Need& in : (*found)->needs) {
      if (auto m = FindMono(in.id)) m->count -= n.count * in.count;
    }
  }
  todo.push_back(n);
}

std::string Goap::Print() {
  std::string text;
  for (const Need& n : todo) {
    const auto* found = actions.Find(n.id);
    text += (found && *found ? (*found)->name : n.id) + ":" + std::to_string(n.count) + "\n";
  }
  todo.clear();
  DevelopHelper::Log(text);
  return text;
}
