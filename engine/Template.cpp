/*
 * Turns JSON template trees into game objects. A tree is parsed once per path and cached, then
 * prepared on its first instantiation into nodes with their fields already read and, where the
 * type allows, components already configured. Building walks those nodes and either copies a
 * configured component or makes a new one and configures it from the JSON. Prepared data points
 * into both the tree and the component registry, so the tree is shared by ownership and registry
 * entries are never erased. All of this state is unguarded and meant for one thread.
 */
#include "engine/Template.h"

#include <map>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DevLog.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Entry {
  ComponentRegistry::Factory make;
  // `loose` makes the component a template keeps and `copy` makes an object's component from it; a
  // type is copied only when both are set.
  ComponentRegistry::MakeLoose loose = nullptr;
  ComponentRegistry::Copier copy = nullptr;
  // The class registered, when known: registering the same class again changes nothing.
  const std::type_info* kind = nullptr;
  // Changes whenever the type name is given another maker; a prepared component made under an
  // older one is configured afresh instead of copied.
  unsigned serial = 0;
};

// Never destroyed, like the templates made ready with it.
std::unordered_map<std::string, Entry>& factories() {
  static auto* f = new std::unordered_map<std::string, Entry>();
  return *f;
}

// The returned pointer survives later registrations: an unordered_map keeps its elements in place
// when it rehashes, and nothing erases entries. Prepared parts rely on this.
Entry* findEntry(const std::string& type) {
  auto& f = factories();
  auto it = f.find(type);
  return it == f.end() ? nullptr : &it->second;
}

// A configured component held by a template, outside the objects' storage (it belongs to no
// object and never wakes).
struct LooseDelete {
  void operator()(Behaviour* b) const {
    // The start of the complete object, which can differ from b when Behaviour is not the first
    // base. It must be taken before the destructor runs. The storage then goes to the global
    // operator delete, not the pool's, so `loose` must allocate with the global operator new.
    void* whole = dynamic_cast<void*>(b);
    b->~Behaviour();
    ::operator delete(whole);
  }
};

Vec3 readVec3(const nlohmann::json& j, Vec3 fallback) {
  if (!j.is_array()) return fallback;
  Vec3 v = fallback;
  // Each axis falls back on its own: [5] sets x to 5 and keeps the fallback's y and z.
  if (j.size() > 0 && j[0].is_number()) v.x = j[0].get<float>();
  if (j.size() > 1 && j[1].is_number()) v.y = j[1].get<float>();
  if (j.size() > 2 && j[2].is_number()) v.z = j[2].get<float>();
  return v;
}

}  // namespace

// One object of a template, its fields read out of the tree.
struct PreparedNode {
  struct Part {
    std::string type;
    // Points into the template's tree and is valid only as long as that tree lives.
    const nlohmann::json* settings = nullptr;
    // Null when the type was not registered at preparation; addPart then looks it up again.
    Entry* entry = nullptr;
    unsigned serial = 0;
    // Configured once, for a type that copies (RegisterCopied).
    std::unique_ptr<Behaviour, LooseDelete> configured;
  };
  const nlohmann::json* json = nullptr;
  std::string name;
  bool active = true;
  Vec3 position;
  Vec3 scale{1, 1, 1};
  bool mirror = false;
  float rotation = 0;
  int layer = 0;
  std::vector<Part> parts;
  std::vector<PreparedNode> children;
};

class PreparedTemplate {
 public:
  // The tree the settings point into.
  std::shared_ptr<const nlohmann::json> tree;
  // Declared after `tree` and so destroyed before it, which keeps the settings pointers valid
  // while the configured components go.
  PreparedNode root;
};

namespace {

struct Cached {
  std::shared_ptr<const nlohmann::json> tree;
  // Null until the first instantiation, so a tree that is only loaded costs no preparation.
  std::shared_ptr<const PreparedTemplate> prepared;
};

// Never destroyed: objects alive at exit hold what they were made from.
std::map<std::string, Cached, std::less<>>& cache() {
  static auto* c = new std::map<std::string, Cached, std::less<>>();
  static bool registered = false;
  if (!registered) {
    registered = true;
    // Registered on first use of the cache, and once only, as the list of clearers does not check
    // for duplicates.
    Resources::AddCacheClearer(&Templates::ClearCache);
  }
  return *c;
}

// The cached trees by address, for the instantiation of a tree Load gave out.
std::unordered_map<const nlohmann::json*, Cached*>& cachedByTree() {
  // The values point at elements of the cache map, which stay in place as others are added. Each
  // element also holds its tree, so an address used as a key cannot be reused by another tree
  // while the entry exists.
  static auto* c = new std::unordered_map<const nlohmann::json*, Cached*>();
  return *c;
}

PreparedNode::Part preparePart(std::string type, const nlohmann::json& settings) {
  PreparedNode::Part p;
  // Looked up before `type` is moved from on the next line.
  p.entry = findEntry(type);
  p.type = std::move(type);
  p.settings = &settings;
  if (p.entry) {
    p.serial = p.entry->serial;
    if (p.entry->loose && p.entry->copy) {
      p.configured.reset(p.entry->loose());
      // Configured without an owner: gameObject() is still null here, so Configure of a copied
      // type must not depend on its object.
      p.configured->Configure(settings);
    }
  }
  return p;
}

void prepareNode(const nlohmann::json& node, PreparedNode& out) {
  out.json = &node;
  out.name = node.value("name", std::string("object"));
  out.active = node.value("active", true);
  if (auto it = node.find("pos"); it != node.end()) out.position = readVec3(*it, {});
  if (auto it = node.find("scale"); it != node.end()) out.scale = readVec3(*it, {1, 1, 1});
  out.mirror = node.value("mirror", false);
  out.rotation = node.value("rotation", 0.0f);
  out.layer = node.value("layer", 0);
  // The rect becomes the first part, so its component is attached ahead of those in the components
  // list.
  if (auto it = node.find("rect"); it != node.end() && it->is_object())
    out.parts.push_back(preparePart("RectTransform", *it));
  if (auto it = node.find("components"); it != node.end() && it->is_array()) {
    for (const auto& c : *it) {
      // Malformed entries are skipped without a log line. The settings passed on are the whole
      // entry, "type" included.
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
      out.parts.push_back(preparePart(c["type"].get<std::string>(), c));
    }
  }
  if (auto it = node.find("children"); it != node.end() && it->is_array()) {
    out.children.reserve(it->size());
    for (const auto& ch : *it) {
      // Entries that are not objects get no node: [{}, 3, {}] gives two children.
      if (!ch.is_object()) continue;
      out.children.emplace_back();
      prepareNode(ch, out.children.back());
    }
  }
}

std::shared_ptr<const PreparedTemplate> prepare(std::shared_ptr<const nlohmann::json> tree) {
  auto made = std::make_shared<PreparedTemplate>();
  made->tree = std::move(tree);
  // Reads the tree through `made`, since the parameter has been moved from. The nodes keep
  // pointers into that same tree.
  prepareNode(*made->tree, made->root);
  return made;
}

// The template a tree is instantiated from: made once for a tree Load gave out.
std::shared_ptr<const PreparedTemplate> preparedFor(const std::shared_ptr<const nlohmann::json>& tree) {
  auto& byTree = cachedByTree();
  auto it = byTree.find(tree.get());
  // A tree built by the caller, or one whose cache entry has been cleared, is prepared anew at
  // each call and not remembered.
  if (it == byTree.end()) return prepare(tree);
  Cached& c = *it->second;
  if (!c.prepared) c.prepared = prepare(c.tree);
  return c.prepared;
}

void addComponent(GameObject* obj, const std::string& type, const nlohmann::json& settings) {
  auto c = ComponentRegistry::Make(type);
  if (!c) {
    DevLog::Error("template component type unknown: " + type);
    return;
  }
  obj->AddComponent(std::move(c), &settings);
}

void addPart(GameObject* obj, const PreparedNode::Part& p) {
  Entry* e = p.entry ? p.entry : findEntry(p.type);
  // The serial tells whether the type got another maker after preparation. A part prepared under
  // serial 3 whose entry now says 7 skips the copy and is made and configured again below.
  if (p.configured && e == p.entry && e->serial == p.serial) {
    // No settings are passed, because the source of the copy was configured with them already.
    obj->AddComponent(e->copy(*p.configured), nullptr);
    return;
  }
  auto c = e && e->make ? e->make() : nullptr;
  if (!c) {
    DevLog::Error("template component type unknown: " + p.type);
    return;
  }
  obj->AddComponent(std::move(c), p.settings);
}

// Covers only the object's own placement; name, active flag, components and children are handled
// by the callers.
void copyPlacement(GameObject* obj, const GameObject* from) {
  obj->localPosition = from->localPosition;
  obj->localScale = from->localScale;
  obj->mirror = from->mirror;
  obj->rotation = from->rotation;
  obj->layer = from->layer;
}

GameObject* build(const std::shared_ptr<const PreparedTemplate>& made, const PreparedNode& node,
                  GameObject* parent, const GameObject* cloneOf) {
  GameObject* obj = GameObject::Create(cloneOf ? cloneOf->name : node.name, parent);
  // Shares ownership of the template, so `node` stays valid for the object even after the cache is
  // cleared.
  obj->SetSource(made, &node);
  // Children and components are made inactive-first so Awake sees a whole tree.
  obj->SetActive(cloneOf ? cloneOf->activeSelf() : node.active);
  if (cloneOf) {
    copyPlacement(obj, cloneOf);
  } else {
    obj->localPosition = node.position;
    obj->localScale = node.scale;
    obj->mirror = node.mirror;
    obj->rotation = node.rotation;
    obj->layer = node.layer;
  }
  for (const auto& p : node.parts) addPart(obj, p);
  // Passing null for cloneOf means only the top object of a clone takes live values from the
  // original. Descendants and all components are built from the template, so changes made to them
  // at run time are not carried over.
  for (const auto& ch : node.children) build(made, ch, obj, nullptr);
  return obj;
}

// The tree read straight from the JSON, each component configured on its object.
GameObject* buildFromJson(const std::shared_ptr<const PreparedTemplate>& made, const PreparedNode& prepared,
                          GameObject* parent) {
  // The prepared node supplies only the source link and the list of children. Configured parts are
  // left unused, so every component goes through its maker and Configure.
  const nlohmann::json& node = *prepared.json;
  GameObject* obj = GameObject::Create(node.value("name", std::string("object")), parent);
  obj->SetSource(made, &prepared);
  obj->SetActive(node.value("active", true));
  if (auto it = node.find("pos"); it != node.end()) obj->localPosition = readVec3(*it, {});
  if (auto it = node.find("scale"); it != node.end()) obj->localScale = readVec3(*it, {1, 1, 1});
  obj->mirror = node.value("mirror", false);
  obj->rotation = node.value("rotation", 0.0f);
  obj->layer = node.value("layer", 0);
  if (auto it = node.find("rect"); it != node.end() && it->is_object())
    addComponent(obj, "RectTransform", *it);
  if (auto it = node.find("components"); it != node.end() && it->is_array()) {
    for (const auto& c : *it) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
      addComponent(obj, c["type"].get<std::string>(), c);
    }
  }
  // The prepared children are the tree's object children, in order.
  for (const auto& ch : prepared.children) buildFromJson(made, ch, obj);
  return obj;
}

unsigned lastSerial = 0;

}  // namespace

void ComponentRegistry::Register(const std::string& type, Factory make) {
  // Without a kind the registration never counts as the same, so each call raises the serial and
  // parts configured under the old one are no longer copied.
  Register(type, std::move(make), nullptr, nullptr, nullptr);
}

void ComponentRegistry::Register(const std::string& type, Factory make, const std::type_info* kind,
                                 MakeLoose loose, Copier copy) {
  // Reuses an existing entry in place, so parts prepared earlier see the new maker through their
  // pointer.
  Entry& e = factories()[type];
  // Compared before the fields below are overwritten. A new entry has no kind, so its first
  // registration takes a fresh serial, starting at 1.
  const bool same = kind && e.kind && *e.kind == *kind && e.copy == copy && e.loose == loose;
  e.make = std::move(make);
  e.loose = loose;
  e.copy = copy;
  e.kind = kind;
  if (!same) e.serial = ++lastSerial;
}

bool ComponentRegistry::Has(const std::string& type) { return factories().count(type) > 0; }

std::unique_ptr<Behaviour> ComponentRegistry::Make(const std::string& type) {
  Entry* e = findEntry(type);
  // An unknown type and an empty maker both give null, which addComponent reports as unknown.
  if (!e || !e->make) return nullptr;
  return e->make();
}

std::shared_ptr<const nlohmann::json> Templates::Load(std::string_view path) {
  auto& c = cache();
  // Keyed by the path as written. Failed loads are not stored, so a missing or unreadable template
  // is tried again at the next call.
  if (auto it = c.find(path); it != c.end()) return it->second.tree;
  auto file = Resources::Find(path, {".json"});
  if (!file) return nullptr;
  auto text = ReadFileText(*file);
  if (!text) return nullptr;
  auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false,
                                      /*ignore_comments=*/true);
  // With exceptions off, a syntax error gives a discarded value; a root that is not an object is
  // refused too.
  if (parsed.is_discarded() || !parsed.is_object()) {
    DevLog::Error("template unreadable: " + std::string(path));
    return nullptr;
  }
  auto tree = std::make_shared<const nlohmann::json>(std::move(parsed));
  Cached& entry = c.emplace(std::string(path), Cached{tree, nullptr}).first->second;
  cachedByTree()[tree.get()] = &entry;
  return tree;
}

// Loads and caches the template as a side effect, and is false for a file that exists but cannot
// be parsed.
bool Templates::Exists(std::string_view path) { return Load(path) != nullptr; }

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
  auto tree = Load(path);
  if (!tree) return nullptr;
  return Instantiate(tree, parent);
}

GameObject* Templates::Instantiate(std::shared_ptr<const nlohmann::json> tree, GameObject* parent) {
  if (!tree) return nullptr;
  auto made = preparedFor(tree);
  // Awake is held back until the whole tree stands, so components can find their children and
  // siblings in it. Each suspend needs its matching resume.
  World::SuspendAwake();
  GameObject* obj = build(made, made->root, parent, nullptr);
  World::ResumeAwake();
  return obj;
}

GameObject* Templates::InstantiateFromJson(std::shared_ptr<const nlohmann::json> tree, GameObject* parent) {
  if (!tree) return nullptr;
  auto made = preparedFor(tree);
  World::SuspendAwake();
  GameObject* obj = buildFromJson(made, made->root, parent);
  World::ResumeAwake();
  return obj;
}

GameObject* Templates::Clone(const GameObject* original, GameObject* parent) {
  if (!original) return nullptr;
  // An object not made from a template is copied as a bare object: name, placement and active
  // flag, without components or children.
  if (!original->sourceNode()) {
    GameObject* obj = GameObject::Create(original->name, parent);
    copyPlacement(obj, original);
    obj->SetActive(original->activeSelf());
    return obj;
  }
  World::SuspendAwake();
  GameObject* obj = build(original->sourceTemplate(), *original->sourceNode(), parent, original);
  World::ResumeAwake();
  return obj;
}

void Templates::ClearCache() {
  // The index goes first because it points into the cache. Objects already made keep their
  // templates alive through their own references and can still be cloned.
  cachedByTree().clear();
  cache().clear();
}

}  // namespace engine
