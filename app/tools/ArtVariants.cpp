/*
 * Builds recoloured copies of SVG files from a JSON list of colour swaps. RunArtTool drives the
 * work: MakeVariants reads the list, ParseVariants checks it and flattens palettes and own colours
 * into one swap map per variant, and ApplySwaps rewrites the source text in memory. StaleOutputs
 * then compares those texts with the files on disk, so writing starts after the whole list has
 * been made without error. Failures travel up as a false return with a message, and the first one
 * ends the run. Swap keys are stored in lower case, which the lookup in ApplySwaps depends on.
 */
#include "app/tools/ArtVariants.h"

#include <cctype>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace arttool {
namespace {

// The cast matters: isxdigit is undefined for negative values, and a plain char holding a UTF-8
// byte of the SVG text can be negative.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Binary mode keeps line endings as they are on disk, so StaleOutputs compares byte for byte. An
// empty file reads as an empty text and returns true; false means the file could not be opened.
bool ReadText(const std::filesystem::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

// A colour table {"#from": "#to", ...} into `swaps`; `where` names it in the error.
bool ReadSwaps(const nlohmann::json& table, const std::string& where,
               std::map<std::string, std::string>& swaps, std::string& error) {
  if (!table.is_object()) {
    error = where + " must be an object of colours";
    return false;
  }
  for (const auto& [from, to] : table.items()) {
    // The is_string test must come before get<std::string>(), which throws for another JSON type.
    if (!IsColour(from) || !to.is_string() || !IsColour(to.get<std::string>())) {
      error = where + ": \"" + from + "\" must map a #rrggbb colour to a #rrggbb colour";
      return false;
    }
    // Assignment overwrites an entry already in the map. That is how a variant's own colours
    // override its palettes, and it also folds "#AA0000" and "#aa0000" into one key.
    swaps[Lower(from)] = Lower(to.get<std::string>());
  }
  return true;
}

bool ReadPath(const nlohmann::json& v, const char* key, const std::string& where, std::string& path,
              std::string& error) {
  auto it = v.find(key);
  if (it == v.end() || !it->is_string()) {
    error = where + " needs a \"" + key + "\" path";
    return false;
  }
  path = it->get<std::string>();
  std::string why;
  if (!IsArtPath(path, why)) {
    error = where + ": " + key + " \"" + path + "\" " + why;
    return false;
  }
  // The comparison is case sensitive, so "Art/a.SVG" is refused.
  if (path.size() < 5 || path.compare(path.size() - 4, 4, ".svg") != 0) {
    error = where + ": " + key + " \"" + path + "\" is not an .svg file";
    return false;
  }
  return true;
}

// This text is part of the output that StaleOutputs compares, so a change of its wording makes the
// existing outputs stale.
std::string Header(const Variant& v) {
  return "<!-- made by kiva_art from " + v.source +
         " with colour swaps; edit that file, then run build/bin/kiva_art resources -->\n";
}

}  // namespace

bool IsColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return false;
  for (size_t i = 1; i < 7; ++i)
    if (!IsHex(text[i])) return false;
  return true;
}

bool IsArtPath(const std::string& path, std::string& why) {
  if (path.empty()) {
    why = "is empty";
    return false;
  }
  if (path.find('\\') != std::string::npos || path.find(':') != std::string::npos) {
    why = "must use plain '/' separators";
    return false;
  }
  if (path[0] == '/') {
    why = "must be relative to the resources folder";
    return false;
  }
  std::vector<std::string> parts;
  std::string part;
  std::istringstream ss(path);
  while (std::getline(ss, part, '/')) parts.push_back(part);
  // getline yields no empty part after a final '/', so "Art/a/" would split into just "Art" and
  // "a". The extra empty part makes the loop below refuse it.
  if (path.back() == '/') parts.push_back("");
  for (const std::string& p : parts) {
    if (p.empty() || p == "." || p == "..") {
      why = "must not hold empty, \".\" or \"..\" parts";
      return false;
    }
  }
  // Two parts are required, so "Art" alone, which names the folder itself, is refused too.
  if (parts.size() < 2 || parts[0] != "Art") {
    why = "must stay under Art/";
    return false;
  }
  return true;
}

// On failure `out` may already hold the variants parsed before the bad one, so its content counts
// only when the result is true.
bool ParseVariants(const std::string& text, std::vector<Variant>& out, std::string& error) {
  out.clear();
  // With exceptions switched off, a syntax error gives a discarded value, which the next test
  // turns into an ordinary error message.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = std::string(kVariantsFile) + " is not a JSON object";
    return false;
  }
  std::map<std::string, std::map<std::string, std::string>> palettes;
  if (auto it = doc.find("palettes"); it != doc.end()) {
    if (!it->is_object()) {
      error = "\"palettes\" must be an object";
      return false;
    }
    for (const auto& [name, table] : it->items())
      if (!ReadSwaps(table, "palette " + name, palettes[name], error)) return false;
  }
  auto list = doc.find("variants");
  if (list == doc.end() || !list->is_array()) {
    error = "\"variants\" must be a list";
    return false;
  }
  std::set<std::string> outputs;
  for (size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& v = (*list)[i];
    const std::string where = "variant " + std::to_string(i + 1);
    if (!v.is_object()) {
      error = where + " must be an object";
      return false;
    }
    Variant variant;
    if (!ReadPath(v, "source", where, variant.source, error)) return false;
    if (!ReadPath(v, "output", where, variant.output, error)) return false;
    if (variant.output == variant.source) {
      error = where + ": the output would overwrite its source " + variant.source;
      return false;
    }
    if (!outputs.insert(variant.output).second) {
      error = where + ": " + variant.output + " is written by two variants";
      return false;
    }
    if (auto p = v.find("palettes"); p != v.end()) {
      if (!p->is_array()) {
        error = where + ": \"palettes\" must be a list of palette names";
        return false;
      }
      for (const auto& name : *p) {
        // A name that is not a string takes the same path as an unknown palette; dump() can print
        // either kind in the message.
        auto found = name.is_string() ? palettes.find(name.get<std::string>()) : palettes.end();
        if (found == palettes.end()) {
          error = where + ": unknown palette " + name.dump();
          return false;
        }
        // Assigning, rather than inserting, lets a later palette replace the colour of an earlier
        // one.
        for (const auto& [from, to] : found->second) variant.swaps[from] = to;
      }
    }
    // This runs after the palettes on the same map: if a palette gives "#d9b45a" -> "#ffffff" and
    // "colours" gives "#d9b45a" -> "#eeeeee", the variant ends with "#eeeeee".
    if (auto c = v.find("colours"); c != v.end())
      if (!ReadSwaps(*c, where + " colours", variant.swaps, error)) return false;
    if (variant.swaps.empty()) {
      error = where + ": no colour swaps; a copy needs no variant";
      return false;
    }
    out.push_back(std::move(variant));
  }
  // A variant made from another variant would depend on the order of the list.
  for (const Variant& v : out) {
    // This needs the finished set of outputs, since a source may name the output of an entry
    // further down the list.
    if (outputs.count(v.source)) {
      error = v.output + " is made from " + v.source + ", itself a made variant";
      return false;
    }
  }
  return true;
}

// One pass from left to right: a replacement goes straight to `result` and is not scanned again,
// which is what keeps swaps from chaining.
std::string ApplySwaps(const std::string& svg, const std::map<std::string, std::string>& swaps) {
  std::string result;
  result.reserve(svg.size());
  size_t i = 0;
  while (i < svg.size()) {
    // A colour is '#' and exactly six hex digits (not part of a longer run).
    if (svg[i] == '#' && i + 7 <= svg.size()) {
      bool six = true;
      for (size_t k = 1; k < 7 && six; ++k) six = IsHex(svg[i + k]);
      // The character after the six digits decides. In "#aabbccdd" the seventh digit is hex too,
      // so the text stays as it is; "#aabbcc;" is looked up.
      if (six && (i + 7 == svg.size() || !IsHex(svg[i + 7]))) {
        auto it = swaps.find(Lower(svg.substr(i, 7)));
        if (it != swaps.end()) {
          result += it->second;
          i += 7;
          continue;
        }
      }
    }
    // An unmatched '#' is copied alone and the scan resumes at the next character.
    result += svg[i++];
  }
  return result;
}

bool MakeVariants(const std::filesystem::path& resources, std::map<std::string, std::string>& outputs,
                  std::string& error) {
  outputs.clear();
  std::string text;
  const std::filesystem::path list = resources / kVariantsFile;
  if (!ReadText(list, text)) {
    error = "cannot read " + list.string();
    return false;
  }
  std::vector<Variant> variants;
  if (!ParseVariants(text, variants, error)) return false;
  for (const Variant& v : variants) {
    std::string source;
    if (!ReadText(resources / v.source, source)) {
      error = "unknown source " + v.source + " (for " + v.output + ")";
      return false;
    }
    // ParseVariants has refused duplicate outputs, so this assignment does not replace another
    // variant's text.
    outputs[v.output] = Header(v) + ApplySwaps(source, v.swaps);
  }
  return true;
}

// The result follows the map's order, sorted by path, so the messages come out in the same order
// on each run.
std::vector<std::string> StaleOutputs(const std::filesystem::path& resources,
                                      const std::map<std::string, std::string>& outputs) {
  std::vector<std::string> stale;
  for (const auto& [path, text] : outputs) {
    std::string now;
    if (!ReadText(resources / path, now) || now != text) stale.push_back(path);
  }
  return stale;
}

int RunArtTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  bool check = false;
  std::string resources;
  for (const std::string& a : args) {
    if (a == "--check") {
      check = true;
    } else if (!a.empty() && a[0] == '-') {
      // An empty `resources` stands for bad usage: an unknown option or a second folder clears it
      // and leaves the loop, and the test below prints the usage text.
      resources.clear();
      break;
    } else if (resources.empty()) {
      resources = a;
    } else {
      resources.clear();
      break;
    }
  }
  if (resources.empty()) {
    err << "usage: kiva_art [--check] RESOURCES\n"
           "  makes the colour-swap variants listed in RESOURCES/" << kVariantsFile << "\n";
    return 2;
  }
  std::map<std::string, std::string> outputs;
  std::string error;
  if (!MakeVariants(resources, outputs, error)) {
    err << "kiva_art: " << error << "\n";
    return 2;
  }
  const std::vector<std::string> stale = StaleOutputs(resources, outputs);
  // With --check the function returns here, before anything on disk is touched.
  if (check) {
    for (const std::string& p : stale) out << "out of date: " << p << "\n";
    return stale.empty() ? 0 : 1;
  }
  for (const std::string& p : stale) {
    const std::filesystem::path file = std::filesystem::path(resources) / p;
    std::error_code ec;
    // The error code is not examined here; if the folder could not be made, opening the temporary
    // file fails and reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::filesystem::path temp = file.string() + ".tmp";
    {
      // The text goes to a temporary file beside the target, and the old output stays in place
      // until the rename. The enclosing block closes the stream first, so the buffered bytes are
      // out before the file is moved.
      std::ofstream o(temp, std::ios::binary | std::ios::trunc);
      o << outputs[p];
      if (!o) {
        err << "kiva_art: cannot write " << temp.string() << "\n";
        return 2;
      }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
      err << "kiva_art: cannot write " << file.string() << ": " << ec.message() << "\n";
      return 2;
    }
    out << "wrote " << p << "\n";
  }
  out << outputs.size() << " variants, " << stale.size() << " written\n";
  return 0;
}

}  // namespace arttool
