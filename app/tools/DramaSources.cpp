/*
 * Finds the one source of a scenario under Dramas/src and turns it into the bytes of the shipped
 * file. BuildFromSource asks FindSource which kind exists, then either compiles the text
 * description or reads the editor file and writes its graph again through CheckEditorFile. Nothing
 * here writes to disk; the results go back through the output parameters.
 */
#include "app/tools/DramaSources.h"

#include <optional>

#include "app/tools/DramaCompiler.h"
#include "core/state/DramaData.h"
#include "editor/GameMapEditorSave.h"
#include "engine/Resources.h"

namespace dramatool {

std::filesystem::path DescriptionPath(const std::filesystem::path& resources, const std::string& id) {
  return resources / "Dramas" / "src" / (id + ".txt");
}

std::filesystem::path EditorSourcePath(const std::filesystem::path& resources, const std::string& id) {
  return resources / "Dramas" / "src" / (id + ".drama");
}

std::filesystem::path ShippedPath(const std::filesystem::path& resources, const std::string& id) {
  return resources / "Dramas" / (id + ".bytes");
}

SourceKind FindSource(const std::filesystem::path& resources, const std::string& id) {
  std::error_code ec;
  // With an error code exists() does not throw, and a path that cannot be examined counts as
  // absent.
  const bool text = std::filesystem::exists(DescriptionPath(resources, id), ec);
  const bool editor = std::filesystem::exists(EditorSourcePath(resources, id), ec);
  if (text && editor) return SourceKind::Both;
  if (text) return SourceKind::Description;
  return editor ? SourceKind::EditorFile : SourceKind::None;
}

bool CheckEditorFile(const std::vector<std::uint8_t>& file, const std::string& shown, std::vector<std::uint8_t>& rebuilt,
                     std::vector<std::string>& faults, std::string& error) {
  std::shared_ptr<DramaData> drama = GameMapEditorSave::FromBytes(file, shown, &error);
  if (!drama) return false;
  // Faults do not make the result false. The graph is still written again, and the caller decides
  // what a non-empty list means.
  faults = GameMapEditorSave::Problems(*drama);
  return GameMapEditorSave::ToBytes(*drama, rebuilt, &error);
}

bool BuildFromSource(const std::filesystem::path& resources, const std::string& id, std::vector<std::uint8_t>& bytes,
                     std::string& errors) {
  const std::string text = "Dramas/src/" + id + ".txt";
  const std::string editor = "Dramas/src/" + id + ".drama";
  switch (FindSource(resources, id)) {
    case SourceKind::None:
      errors = "Dramas/" + id + ": no source (" + text + " or " + editor + ")\n";
      return false;
    case SourceKind::Both:
      errors = "Dramas/" + id + ": two sources, " + text + " and " + editor + "; keep one\n";
      return false;
    case SourceKind::Description: {
      std::optional<std::string> source = engine::ReadFileText(DescriptionPath(resources, id));
      if (!source) {
        errors = text + ": cannot be read\n";
        return false;
      }
      CompileResult result = CompileDrama(*source);
      // Compile errors already carry their lines, so FormatErrors builds the message; failures of
      // WriteDrama concern the whole file.
      if (!result.ok()) {
        errors = FormatErrors(text, result.errors);
        return false;
      }
      std::string why;
      if (!WriteDrama(result.drama, bytes, &why)) {
        errors = text + ": " + why + "\n";
        return false;
      }
      return true;
    }
    case SourceKind::EditorFile: {
      std::optional<std::vector<std::uint8_t>> file = engine::ReadFileBytes(EditorSourcePath(resources, id));
      if (!file) {
        errors = editor + ": cannot be read\n";
        return false;
      }
      std::vector<std::string> faults;
      std::string why;
      if (!CheckEditorFile(*file, editor, bytes, faults, why)) {
        errors = editor + ": " + why + "\n";
        return false;
      }
      // `bytes` is already filled at this point, so with faults the caller gets data together with
      // a false result and must go by the result.
      for (const std::string& f : faults) errors += editor + ": " + f + "\n";
      return faults.empty();
    }
  }
  // Each case above returns; this line serves a value outside the enumeration.
  return false;
}

}  // namespace dramatool
