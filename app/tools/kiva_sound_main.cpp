// kiva_sound: makes the game's clips from their note tables.
//   kiva_sound [--check] <resources folder>
// Reads <resources>/Audio/src/*.json and writes <resources>/Audio/<name>.wav for each. With
// --check nothing is written: the clips that differ from their tables are listed and the exit
// status is 1 when there is any. A table that cannot be played stops the run before any file
// is written.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "app/tools/SoundSynth.h"

namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

int Usage() {
  std::cerr << "usage: kiva_sound [--check] <resources folder>\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool check = false;
  std::string resources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << "usage: kiva_sound [--check] <resources folder>\n"
                   "Makes <resources>/Audio/<name>.wav from each note table <resources>/Audio/src/<name>.json.\n";
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else if (resources.empty()) {
      resources = arg;
    } else {
      return Usage();
    }
  }
  if (resources.empty()) return Usage();

  std::vector<std::pair<std::filesystem::path, std::vector<std::uint8_t>>> clips;
  try {
    for (const kivasound::Table& table : kivasound::LoadTables(resources))
      clips.emplace_back(kivasound::ClipPath(resources, table.name), kivasound::MakeClip(table));
  } catch (const kivasound::TableError& e) {
    std::cerr << "kiva_sound: " << e.what() << "\n";
    return 1;
  }

  int stale = 0;
  for (const auto& [path, bytes] : clips) {
    if (ReadAll(path) == bytes) continue;
    if (check) {
      std::cout << "differs: " << path.string() << "\n";
      ++stale;
      continue;
    }
    const std::filesystem::path tmp = path.string() + ".tmp";
    {
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out.flush()) {
        std::cerr << "kiva_sound: cannot write " << tmp.string() << "\n";
        return 1;
      }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
      std::cerr << "kiva_sound: cannot write " << path.string() << ": " << ec.message() << "\n";
      return 1;
    }
    std::cout << "wrote " << path.string() << " (" << bytes.size() << " bytes)\n";
  }
  if (check && stale) {
    std::cout << stale << " clip(s) differ from their tables: run `build/bin/kiva_sound resources`\n";
    return 1;
  }
  return 0;
}
