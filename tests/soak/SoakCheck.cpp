// Checks a data folder left by a killed game, after the game started on it once more: no
// temporary file of a cut-short write is left, the user file and the slot file read, and the
// slot's summary is never ahead of its file (a summary is stamped only after its file is
// written). Prints the two dates; exits 1 with the reason when a check fails.
//
//   soak_check DATA_DIR SLOT
#include <filesystem>
#include <iostream>
#include <memory>
#include <regex>
#include <string>
#include <tuple>

#include "core/services/Util.h"
#include "core/state/PlayerData.h"
#include "engine/Paths.h"
#include "flow/user/SaveSlots.h"
#include "flow/user/UserManager.h"
#include "tribes/SavedClasses.h"

namespace {

int Fail(const std::string& why) {
  std::cerr << "soak_check: " << why << "\n";
  return 1;
}

auto Key(const GameTime& t) { return std::make_tuple(t.year, t.month, t.week, t.day); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: soak_check DATA_DIR SLOT");
  const std::filesystem::path dir = argv[1];
  const int slot = std::atoi(argv[2]);
  engine::Paths::SetPersistentDataPath(dir);
  tribes::RegisterSavedClasses();

  const std::regex temp(R"(.+\.tmp[0-9]+-[0-9]+)");
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (std::regex_match(e.path().filename().string(), temp))
      return Fail("a temporary file is left after the start: " + e.path().filename().string());

  std::shared_ptr<UserData> user;
  std::string why;
  if (!Util::Load(UserManager::kUserFileName, user, &why) || !user) return Fail("the user file does not read: " + why);
  if (!user->HasSaveInfo(slot)) return Fail("slot " + std::to_string(slot) + " has no summary");
  const auto info = user->GetSaveInfo(slot);

  auto game = SaveSlots::ReadGame(SaveSlots::SaveName(slot), &why);
  if (!game) return Fail("the slot file does not read: " + why);
  std::cout << "summary " << info->Time.ToString() << " file " << game->gameTime.ToString() << "\n";
  if (Key(info->Time) > Key(game->gameTime))
    return Fail("the summary " + info->Time.ToString() + " is ahead of the file " + game->gameTime.ToString());
  return 0;
}
