#pragma once
// Small picture parts of building views that follow their tribe's colour and the season:
// a part with one picture per tribe colour in a plain and a winter set, a part with an idle and
// a winter picture, and a plain idle/winter picture pair. Building views call Refresh when
// they draw. Pictures are resource paths; the part draws on the renderer of its own object
// (found on first use).
#include <array>
#include <string>

#include "engine/Object.h"

enum class PartyColor : int;
namespace engine {
class SpriteRenderer;
}

// Winter pictures apply when a game is being played and its season is winter.
bool WinterPicturesApply();

class ColoredItemBase : public engine::Behaviour {
 public:
  virtual void Refresh(PartyColor c) = 0;

 protected:
  // The renderer of this part's object (or its first child's), found on first use.
  engine::SpriteRenderer* PartRenderer();
  engine::SpriteRenderer* render_ = nullptr;
};

class ColoredItemPerformance : public ColoredItemBase {
 public:
  std::string organge, purper, blue, green;
  std::string organgeWinter, purperWinter, blueWinter, greenWinter;

  // Shows the part with the picture of colour c, from the winter set in winter. A colour
  // outside 0 to 3 or a missing picture leaves the current one.
  void Refresh(PartyColor c) override;
  void Configure(const nlohmann::json& settings) override;
};

class SpriteWeather : public ColoredItemBase {
 public:
  engine::SpriteRenderer* render = nullptr;
  std::string idle, winter;

  // `_winter` in winter (by the season alone), `_idle` otherwise.
  void Refresh(const std::string& _idle, const std::string& _winter);
  void Refresh();
  // The colour plays no part.
  void Refresh(PartyColor c) override;
  void Configure(const nlohmann::json& settings) override;
};

class ItemIdleWinterPicturePair : public engine::Behaviour {
 public:
  std::string IdlePic, WinterPic;

  void Refresh();
  void Configure(const nlohmann::json& settings) override;

 private:
  engine::SpriteRenderer* render_ = nullptr;
};
