#pragma once
// Where a shipped scenario comes from. Each one has exactly one source under Dramas/src/: a
// readable description (<id>.txt, compiled by DramaCompiler) or a scenario editor file
// (<id>.drama, the editor's own graph kept as it was checked). Both rebuild Dramas/<id>.bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace dramatool {

enum class SourceKind { None, Description, EditorFile, Both };

// Which source the resources hold for the scenario.
SourceKind FindSource(const std::filesystem::path& resources, const std::string& id);
std::filesystem::path DescriptionPath(const std::filesystem::path& resources, const std::string& id);
std::filesystem::path EditorSourcePath(const std::filesystem::path& resources, const std::string& id);
std::filesystem::path ShippedPath(const std::filesystem::path& resources, const std::string& id);

// The bytes of Dramas/<id>.bytes as the scenario's one source gives them; false with the
// messages (one per line) when there is no source, two sources, or a source with faults. The
// rule tables are read through engine::Resources: set its root to `resources` first.
bool BuildFromSource(const std::filesystem::path& resources, const std::string& id, std::vector<std::uint8_t>& bytes,
                     std::string& errors);

// An editor file's bytes checked as a shipped scenario: read back, faults listed (empty:
// none), and the graph written again. False with the reason when it holds no scenario.
bool CheckEditorFile(const std::vector<std::uint8_t>& file, const std::string& shown, std::vector<std::uint8_t>& rebuilt,
                     std::vector<std::string>& faults, std::string& error);

}  // namespace dramatool
