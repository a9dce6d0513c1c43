// kiva-drama: builds the shipped scenario files from their readable descriptions.
//
//   kiva-drama [--resources DIR] [--check] [--dump] ID...
//
// For each ID reads DIR/Dramas/src/ID.txt and writes DIR/Dramas/ID.bytes (the resource
// "Dramas/" + ID). --check writes nothing and fails when a file differs from what its
// description gives; --dump prints the graph as text. The rule tables are read from DIR.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/DramaCompiler.h"
#include "core/state/DramaData.h"
#include "engine/Resources.h"
#include "engine/serial/AtomicFile.h"
#include "engine/serial/Nrbf.h"

#ifndef KIVA_DEFAULT_RESOURCES
#define KIVA_DEFAULT_RESOURCES "resources"
#endif

namespace {

int Usage() {
  std::cerr << "usage: kiva-drama [--resources DIR] [--check] [--dump] ID...\n"
               "  builds DIR/Dramas/ID.bytes from DIR/Dramas/src/ID.txt\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path resources = KIVA_DEFAULT_RESOURCES;
  bool check = false;
  bool dump = false;
  std::vector<std::string> ids;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--resources" && i + 1 < argc) {
      resources = argv[++i];
    } else if (a == "--check") {
      check = true;
    } else if (a == "--dump") {
      dump = true;
    } else if (a == "--help" || a == "-h" || a.rfind("--", 0) == 0) {
      return Usage();
    } else {
      ids.push_back(a);
    }
  }
  if (ids.empty()) return Usage();
  engine::Resources::SetRoot(resources);

  int failures = 0;
  for (const std::string& id : ids) {
    std::filesystem::path src = resources / "Dramas" / "src" / (id + ".txt");
    std::filesystem::path out = resources / "Dramas" / (id + ".bytes");
    std::string shown = "Dramas/src/" + id + ".txt";
    std::optional<std::string> text = engine::ReadFileText(src);
    if (!text) {
      std::cerr << shown << ": cannot be read\n";
      ++failures;
      continue;
    }
    dramatool::CompileResult result = dramatool::CompileDrama(*text);
    if (!result.ok()) {
      std::cerr << dramatool::FormatErrors(shown, result.errors);
      ++failures;
      continue;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!dramatool::WriteDrama(result.drama, bytes, &error)) {
      std::cerr << shown << ": " << error << "\n";
      ++failures;
      continue;
    }
    if (dump) std::cout << engine::serial::Dump(result.drama);
    if (check) {
      std::optional<std::vector<std::uint8_t>> old = engine::ReadFileBytes(out);
      if (!old || *old != bytes) {
        std::cerr << "Dramas/" << id << ".bytes differs from " << shown << "\n";
        ++failures;
      }
      continue;
    }
    if (!engine::serial::WriteFileAtomic(out, bytes, &error)) {
      std::cerr << out.string() << ": " << error << "\n";
      ++failures;
      continue;
    }
    std::cout << "Dramas/" << id << ".bytes: " << bytes.size() << " bytes, " << result.drama->MapItemDatas.size()
              << " map items\n";
  }
  return failures == 0 ? 0 : 1;
}
