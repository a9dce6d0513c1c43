#pragma once
// The building code's reach into the hero chooser, which the military owns: the builder-hero
// chooser is opened through a hook that the military installs at start-up. The task and the
// bonus lines are named here so that both sides share one spelling.
#include <functional>
#include <string>
#include <vector>

#include "engine/Hook.h"

// The work a hero is chosen for; picks the chooser's action word.
enum class HeroSelectWokingType : int {
  building = 0,
  work = 1,
  uping = 2,
  hireProple = 3,
  hireSoilder = 4,
};

// A line of hero bonus the chooser shows.
enum class HeroPropertyType : int {
  attack = 0,
  def = 1,
  smart = 2,
  gloumor = 3,
  build = 4,
  work = 5,
  eco = 6,
};

struct BuildingHooks {
  // Receives the chosen hero's OnlyId ("nullHero" for the entry without a hero).
  using HeroChosen = std::function<void(const std::string& heroOnlyId)>;
  // Opens the builder-hero chooser for a task on a target (its name and full picture path),
  // showing the listed bonus lines. Closing the chooser without a choice calls nothing.
  using OpenBuilderChooser = std::function<void(HeroSelectWokingType task, const std::string& targetName,
                                                const std::string& targetPicFullPath,
                                                const std::vector<HeroPropertyType>& showPropers, HeroChosen callback)>;
  static inline engine::Hook<void(HeroSelectWokingType, const std::string&, const std::string&,
                                 const std::vector<HeroPropertyType>&, HeroChosen)>
      openBuilderChooser{"BuildingHooks.openBuilderChooser"};

  static void Reset() { openBuilderChooser = nullptr; }
};
