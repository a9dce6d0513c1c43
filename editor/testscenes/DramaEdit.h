#pragma once
// The scenario-edit page that was begun and not finished: its components hold nothing yet;
// three picker rows can show a reward, a tribe or a goods stack.
#include <functional>
#include <string>

#include "engine/Object.h"

struct SingleReward;
class PartyData;
class GoodsData;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class DramaEdit : public engine::Behaviour {};
class DramaEditBg : public engine::Behaviour {};
class DramaEditBuildingPanel : public engine::Behaviour {};
class DramaEditBuildingRoad : public engine::Behaviour {};
class DramaEditPage : public engine::Behaviour {};
class DramaEditPageInfo : public engine::Behaviour {};
class DramaEditSelectBookAndSkill : public engine::Behaviour {};
class DramaEditSelectEnemy : public engine::Behaviour {};
class DramaEditSelectGoods : public engine::Behaviour {};
class DramaEditSelectHero : public engine::Behaviour {};

// A row of the test pages: picture, text and button, found by the child names "img", "txt" and
// "btn" (or the row's own button).
class DramaEditRowBase : public engine::Behaviour {
 public:
  engine::Image* img = nullptr;
  engine::Text* txt = nullptr;
  engine::Button* btn = nullptr;
  void Awake() override;

 protected:
  // Sets the text and the picture and replaces the button's listeners by `call`; with
  // `keepWithoutCall`, no call leaves the listeners as they are.
  void Fill(const std::string& text, const std::string& picture, std::function<void()> call, bool keepWithoutCall = false);
};

class DramaEditSelectHeroItem : public DramaEditRowBase {};

class DramaEditSelectBookAndSkillItem : public DramaEditRowBase {
 public:
  void Init(const SingleReward& e, std::function<void()> call);
};

class DramaEditSelectEnemyItem : public DramaEditRowBase {
 public:
  void Init(const PartyData& e, std::function<void()> call);
};

class DramaEditSelectGoodsItem : public DramaEditRowBase {
 public:
  void Init(const GoodsData& e, std::function<void()> call);
};
