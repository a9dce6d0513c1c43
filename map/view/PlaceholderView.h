#pragma once
// Stand-in views for the kinds of map items whose own views are not made yet: a building,
// totem, tree or stone is an isometric block of its footprint in its tribe's colour with its
// name; a troop or wagon is a token. They are pooled, bound and streamed like any view. A kind
// that brings a template of its own (in the pool's list) replaces its stand-in.
#include <string>

#include "map/view/MapItem.h"
#include "map/view/MapStatic.h"

class ObjectPool;
namespace engine {
class SpriteRenderer;
struct Color;
}

class MapPlaceholderBuilding : public MapStatic {
 public:
  void OnSpwan(std::shared_ptr<MapItemData> d) override;
  // The owner opens the action menu (or accepts a finished construction or upgrade); another
  // tribe's building answers with a tip when its totem is shown.
  void OnClick() override;
  // Drawn in winter colours (the season when it was last bound).
  bool winter = false;
  // Tiles per side of the block.
  int footprint = 1;
};

class MapPlaceholderUnit : public MapItem {
 public:
  void OnSpwan(std::shared_ptr<MapItemData> d) override;
  void OnClick() override {}
};

class PlaceholderViews {
 public:
  // Templates "building2d/MapItemPlaceholder" and "building2d/MapUnitPlaceholder", under the
  // name of every template id of the rule table and of the state that no template of the
  // pool's list carries. Call after ObjectPool::Init, which forgets them.
  static void Provide(ObjectPool& pool);
  // The colour a tribe is drawn in (its PartyConfig colour; grey for the wild party).
  static engine::Color TribeColour(const std::string& partyId);
  // A stand-in's colour in winter: frosted.
  static engine::Color Frosted(engine::Color c);
  // A colour blended toward `with` by t (0..1), keeping its alpha.
  static engine::Color Mix(engine::Color c, engine::Color with, float t);
};
