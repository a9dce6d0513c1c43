#pragma once
// The picture variants made by colour swaps (winter palettes, tribe colours): read from
// Art/src/variants.json under the resources, made in memory, written by kiva_art.
//
// variants.json:
//   {
//     "palettes": { "winter": { "#d9b45a": "#ffffff", ... } },
//     "variants": [
//       { "source": "Art/buildings/house.svg", "output": "Art/buildings/house_winter.svg",
//         "palettes": ["winter"], "colours": { "#9a6a3a": "#8a6a4a" } }
//     ]
//   }
// Paths are relative to the resources folder and stay under Art/. A variant's swaps are its
// palettes' in order, then its own "colours"; a later entry for the same colour wins. All swaps
// of a variant apply at once, so "#aa0000" -> "#bb0000" and "#bb0000" -> "#cc0000" never chain.
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace arttool {

struct Variant {
  std::string source;  // e.g. "Art/buildings/house.svg"
  std::string output;  // e.g. "Art/buildings/house_winter.svg"
  std::map<std::string, std::string> swaps;  // "#rrggbb" (lower case) -> "#rrggbb"
};

// Where variants.json lives under the resources.
inline constexpr const char* kVariantsFile = "Art/src/variants.json";

// Whether `path` (relative to the resources) is a plain path under Art/: not absolute, no ".",
// ".." or empty parts, no backslash. `why` says what is wrong when it is not.
bool IsArtPath(const std::string& path, std::string& why);
// Whether `text` is a colour "#rrggbb".
bool IsColour(const std::string& text);

// Reads the variants from the text of variants.json; false with `error` set when the text is no
// JSON, a field is missing or of the wrong kind, a colour or path is not valid, a palette is
// unknown, or two variants write the same file.
bool ParseVariants(const std::string& text, std::vector<Variant>& out, std::string& error);

// The source text with every "#rrggbb" of `swaps` (any letter case) replaced, all at once.
std::string ApplySwaps(const std::string& svg, const std::map<std::string, std::string>& swaps);

// Makes every variant of resources/Art/src/variants.json in memory: output path -> its text.
// False with `error` set when the list cannot be read or a source is missing.
bool MakeVariants(const std::filesystem::path& resources, std::map<std::string, std::string>& outputs,
                  std::string& error);

// The outputs whose file under `resources` is missing or differs from `outputs`.
std::vector<std::string> StaleOutputs(const std::filesystem::path& resources,
                                      const std::map<std::string, std::string>& outputs);

// The command: kiva_art [--check] RESOURCES. Writes the variants that changed (or, with --check,
// only lists the stale ones and fails when there are any). Returns the exit code: 0 done, 1 stale
// files under --check, 2 a usage or input error (message on `err`).
int RunArtTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace arttool
