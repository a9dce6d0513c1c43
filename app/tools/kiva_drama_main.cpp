// kiva-drama: builds the shipped scenario files from their sources, and moves scenarios between
// the game's resources and the scenario editor.
//
//   kiva-drama [--resources DIR] [--check] [--dump] ID...
//   kiva-drama [--resources DIR] --to-editor RAW ID
//   kiva-drama [--resources DIR] --from-editor RAW ID
//
// For each ID reads its one source, DIR/Dramas/src/ID.txt (a description) or ID.drama (an
// editor file), and writes DIR/Dramas/ID.bytes (the resource "Dramas/" + ID). --check writes
// nothing and fails when a file differs from what its source gives; --dump prints the graph as
// text. --to-editor copies the shipped DIR/Dramas/ID.bytes to RAW/dramas/ID.txt, where
// `kiva --editor ID --raw-dir RAW` opens it. --from-editor checks RAW/dramas/ID.txt as a shipped
// scenario, keeps it as the source DIR/Dramas/src/ID.drama (a description of the same id is
// removed: one source per scenario) and builds DIR/Dramas/ID.bytes. The rule tables are read
// from DIR.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/tools/DramaSources.h"
#include "core/state/DramaData.h"
#include "editor/GameMapEditorSave.h"
#include "engine/Resources.h"
#include "engine/serial/AtomicFile.h"
#include "engine/serial/Nrbf.h"

#ifndef KIVA_DEFAULT_RESOURCES
#define KIVA_DEFAULT_RESOURCES "resources"
#endif

namespace {

int Usage() {
  std::cerr << "usage: kiva-drama [--resources DIR] [--check] [--dump] ID...\n"
               "       kiva-drama [--resources DIR] --to-editor RAW ID\n"
               "       kiva-drama [--resources DIR] --from-editor RAW ID\n"
               "  builds DIR/Dramas/ID.bytes from DIR/Dramas/src/ID.txt or ID.drama;\n"
               "  --to-editor puts a shipped scenario at RAW/dramas/ID.txt for the editor,\n"
               "  --from-editor checks the editor's RAW/dramas/ID.txt and ships it\n";
  return 2;
}

std::filesystem::path EditorFile(const std::filesystem::path& raw, const std::string& id) {
  return raw / "dramas" / (id + ".txt");
}

int ToEditor(const std::filesystem::path& resources, const std::filesystem::path& raw, const std::string& id) {
  std::string why;
  std::optional<std::vector<std::uint8_t>> bytes =
      engine::ReadFileBytes(dramatool::ShippedPath(resources, id), engine::kMaxSaveFileBytes, &why);
  if (!bytes) {
    std::cerr << "Dramas/" << id << ".bytes: " << why << "\n";
    return 1;
  }
  const std::filesystem::path out = EditorFile(raw, id);
  if (!engine::serial::WriteFileAtomic(out, *bytes, &why)) {
    std::cerr << out.string() << ": " << why << "\n";
    return 1;
  }
  std::cout << out.string() << ": " << bytes->size() << " bytes for the editor\n";
  return 0;
}

int FromEditor(const std::filesystem::path& resources, const std::filesystem::path& raw, const std::string& id) {
  const std::filesystem::path in = EditorFile(raw, id);
  std::string why;
  std::optional<std::vector<std::uint8_t>> file = engine::ReadFileBytes(in, engine::kMaxSaveFileBytes, &why);
  if (!file) {
    std::cerr << in.string() << ": " << why << "\n";
    return 1;
  }
  std::vector<std::uint8_t> bytes;
  std::vector<std::string> faults;
  if (!dramatool::CheckEditorFile(*file, in.string(), bytes, faults, why)) {
    std::cerr << in.string() << ": " << why << "\n";
    return 1;
  }
  for (const std::string& f : faults) std::cerr << in.string() << ": " << f << "\n";
  if (!faults.empty()) return 1;
  // The source is the editor's graph as written again, so it and the shipped file agree.
  const std::filesystem::path source = dramatool::EditorSourcePath(resources, id);
  const std::filesystem::path shipped = dramatool::ShippedPath(resources, id);
  if (!engine::serial::WriteFileAtomic(source, bytes, &why) || !engine::serial::WriteFileAtomic(shipped, bytes, &why)) {
    std::cerr << "Dramas/" << id << ": " << why << "\n";
    return 1;
  }
  std::error_code ec;
  if (std::filesystem::remove(dramatool::DescriptionPath(resources, id), ec))
    std::cout << "Dramas/src/" << id << ".txt removed: the editor file is its source now\n";
  std::cout << "Dramas/" << id << ".bytes: " << bytes.size() << " bytes from the editor\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path resources = KIVA_DEFAULT_RESOURCES;
  bool check = false;
  bool dump = false;
  std::string move;  // --to-editor or --from-editor
  std::filesystem::path raw;
  std::vector<std::string> ids;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--resources" && i + 1 < argc) {
      resources = argv[++i];
    } else if (a == "--check") {
      check = true;
    } else if (a == "--dump") {
      dump = true;
    } else if ((a == "--to-editor" || a == "--from-editor") && i + 1 < argc && move.empty()) {
      move = a;
      raw = argv[++i];
    } else if (a == "--help" || a == "-h" || a.rfind("--", 0) == 0) {
      return Usage();
    } else {
      ids.push_back(a);
    }
  }
  if (ids.empty()) return Usage();
  for (const std::string& id : ids)
    if (!GameMapEditorSave::ValidId(id)) {
      std::cerr << "kiva-drama: \"" << id << "\" is no scenario id (letters, digits, _ and - only)\n";
      return 2;
    }
  engine::Resources::SetRoot(resources);
  if (!move.empty()) {
    if (ids.size() != 1 || check || dump) return Usage();
    return move == "--to-editor" ? ToEditor(resources, raw, ids[0]) : FromEditor(resources, raw, ids[0]);
  }

  int failures = 0;
  for (const std::string& id : ids) {
    const std::filesystem::path out = dramatool::ShippedPath(resources, id);
    std::vector<std::uint8_t> bytes;
    std::string errors;
    if (!dramatool::BuildFromSource(resources, id, bytes, errors)) {
      std::cerr << errors;
      ++failures;
      continue;
    }
    if (dump) {
      std::string why;
      if (auto drama = GameMapEditorSave::FromBytes(bytes, "Dramas/" + id, &why)) std::cout << engine::serial::Dump(drama);
    }
    if (check) {
      std::optional<std::vector<std::uint8_t>> old = engine::ReadFileBytes(out);
      if (!old || *old != bytes) {
        std::cerr << "Dramas/" << id << ".bytes differs from its source\n";
        ++failures;
      }
      continue;
    }
    std::string error;
    if (!engine::serial::WriteFileAtomic(out, bytes, &error)) {
      std::cerr << out.string() << ": " << error << "\n";
      ++failures;
      continue;
    }
    std::cout << "Dramas/" << id << ".bytes: " << bytes.size() << " bytes\n";
  }
  return failures == 0 ? 0 : 1;
}
