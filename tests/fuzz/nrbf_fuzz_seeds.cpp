// Writes one file of each kind of saved graph into a folder, as the fuzzer's seed corpus.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/serial/Nrbf.h"
#include "tests/support/SaveFixture.h"
#include "tribes/SavedClasses.h"

template <class T>
static void Put(const std::filesystem::path& dir, const char* name, const T& graph) {
  std::vector<std::uint8_t> out;
  engine::serial::Write(graph, out);
  std::ofstream(dir / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: nrbf_fuzz_seeds DIR\n");
    return 2;
  }
  tribes::RegisterSavedClasses();
  std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  Put(dir, "player.kiva", savefixture::MakePlayerData());
  Put(dir, "fresh.kiva", std::make_shared<PlayerData>());
  Put(dir, "user.kiva", savefixture::MakeUserData());
  Put(dir, "ailogic.kiva", savefixture::MakeAiData());
  Put(dir, "airecord.kiva", savefixture::MakeAiRecord());
  return 0;
}
