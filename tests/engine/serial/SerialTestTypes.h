/*
 * Gives the serializer tests their data types. Each saved struct has a Members template that hands
 * its fields, with their saved names, to a visitor, so one list can serve any code that walks the
 * fields. Derived classes pass their own fields first and then forward to their direct base
 * through the visitor's Base, which links the whole chain. Box ties the other types together and
 * is the root that MakeBox fills.
 */
#pragma once
// Small classes of every shape the serializer handles, independent of the game.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/serial/Saved.h"

namespace serialtest {

using engine::serial::DateTime;
using engine::serial::HashSet;
using engine::serial::List;
using engine::serial::Queue;
using engine::serial::String;

struct Vec {
  KIVA_SAVED_VALUE(Vec);
  int x = 0;
  int y = 0;
  bool z = false;
  bool operator==(const Vec&) const = default;
  template <class V>
  void Members(V& v) {
    v("x", x);
    v("y", y);
    v("z", z);
  }
};
// Agrees with operator==: equal x, y and z give equal hashes, which the set needs to notice a
// duplicate.
struct VecHash {
  std::size_t operator()(const Vec& p) const {
    return std::hash<int>()(p.x) * 31 + std::hash<int>()(p.y) * 7 + p.z;
  }
};

// The jump from 1 to 7 tells a saved value from a saved position: C has to come back as 7, not 2.
enum class Mode : std::int32_t { A = 0, B = 1, C = 7 };
KIVA_SAVED_ENUM(Mode)

struct Tag {
  KIVA_SAVED_VALUE(Tag);
  String label;
  int weight = 0;
  template <class V>
  void Members(V& v) {
    v("label", label);
    v("weight", weight);
  }
};

struct Item {
  KIVA_SAVED(Item);
  // Makes Item polymorphic, so a shared_ptr to Item can be cast down to BigItem or HugeItem at run
  // time.
  virtual ~Item() = default;
  String name;
  int level = 0;
  Vec pos;
  Mode mode = Mode::A;
  template <class V>
  void Members(V& v) {
    v("name", name);
    v("level", level);
    v("pos", pos);
    v("mode", mode);
  }
};

struct BigItem : Item {
  KIVA_SAVED(BigItem);
  float weight = 0;
  List<Vec> path;
  template <class V>
  void Members(V& v) {
    v("weight", weight);
    v("path", path);
    v.template Base<Item>(*this);
  }
};

struct HugeItem : BigItem {
  KIVA_SAVED(HugeItem);
  std::shared_ptr<Item> buddy;
  template <class V>
  void Members(V& v) {
    v("buddy", buddy);
    v.template Base<BigItem>(*this);
  }
};

struct Box {
  KIVA_SAVED(Box);
  String name;
  int level = 0;
  List<std::shared_ptr<Item>> items;
  Mode mode = Mode::A;
  Vec pos;
  HashSet<Vec, VecHash> seen;
  DateTime saved;
  List<String> tags;
  List<std::shared_ptr<Item>> other;
  Queue<Vec> trail;
  double ratio = 0;
  std::int64_t big = 0;
  std::uint8_t small = 0;
  std::vector<Tag> labels;
  List<Mode> modes;
  List<int> numbers;
  std::string plain;
  std::shared_ptr<Item> single;
  template <class V>
  void Members(V& v) {
    v("name", name);
    v("level", level);
    v("items", items);
    v("mode", mode);
    v("pos", pos);
    v("seen", seen);
    v("saved", saved);
    v("tags", tags);
    v("other", other);
    v("trail", trail);
    v("ratio", ratio);
    v("big", big);
    v("small", small);
    v("labels", labels);
    v("modes", modes);
    v("numbers", numbers);
    v("plain", plain);
    v("single", single);
  }
};

void RegisterTestClasses();
// A box with every kind of member filled in, shared parts included.
std::shared_ptr<Box> MakeBox();

}  // namespace serialtest
