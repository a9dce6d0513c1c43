#pragma once
// The redemption codes of this build: a plain data file among the settings
// ("Settings/RedeemCodes.json"), read once and checked in file order. Each entry maps one code
// to one reward: goods into the focused own totem or a hero of the hero table.
//
//   { "codes": [ { "code": "...", "goods": "coin", "count": 6666 },
//                { "code": "...", "hero": "h113" } ] }
#include <string>
#include <string_view>
#include <vector>

#include "core/goods/SingleReward.h"

struct RedeemCode {
  std::string code;
  // Kind 0: goods (id, count); kind 1: the hero with that table id, count 1.
  SingleReward reward;
};

class RedeemCodes {
 public:
  static constexpr const char* kShippedPath = "Settings/RedeemCodes";

  // The table in use: read from kShippedPath on first use (empty when missing; problems go to
  // the developer log). Changing the resources folder forgets it.
  static const std::vector<RedeemCode>& Table();
  // Reads the table from another resource path instead (tests bring their own). False when
  // the file is missing or not a table; the table is then empty.
  static bool LoadFrom(std::string_view resourcePath);
  // Uses the given entries (tests).
  static void Use(std::vector<RedeemCode> table);
  // The entries of a table file; entries that are not well formed are skipped and described
  // in `problems`.
  static std::vector<RedeemCode> Parse(std::string_view text, std::string& problems);
  // Forgets the table; the next Table() reads the shipped file again.
  static void Reset();
};
