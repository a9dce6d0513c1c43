#pragma once
// What the player's act panels (gift, alliance, break) share: the tribe they are opened with,
// the appointed hero, the "是的" / "不" confirmation, the steps after an act, and the builder of
// the act's two-line dialogue.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/goods/SingleReward.h"

class AChatData;
class HeroSelectBox;
class PanelBase;
class PartyData;

namespace diplomacy {

// The character of the player's envoy, which picks the tribes' answers in the act dialogues.
inline constexpr int kEnvoyCharactor = 7;

// The tribe an act panel is opened with; none for any other argument.
std::shared_ptr<PartyData> TribeOf(const std::any& data);

// The appointed hero's id; empty while none is picked.
std::string PickedHeroId(const HeroSelectBox* box);

// A tip of the player's reporter (one button "了解").
void ReporterTip(const std::string& text);
// A notice of the player's reporter (one button "好的") that outlives the panel that made it.
void ResultTip(const std::string& text);

// The act's confirmation: "是的" runs `yes` while `panel` is still open; "不" only closes the
// pop-up and leaves the panel as it is.
void Confirm(PanelBase& panel, const std::string& title, const std::string& text, std::function<void()> yes);

// After an act: the HUD redrawn when there is one, the relation screen (while it is open)
// listed again with the tribe in its detail, and the act panel closed.
void AfterAct(PanelBase& panel, const std::string& partyId);

// A plain substring test.
bool Contains(const std::string& text, const std::string& part);

// The act's dialogue: line "1" the appointed hero saying the file's last "player" line, line
// "2" the tribe answering with one of the lines whose id `keep` accepts, picked at random.
// Both lines on the left, answered "继续"; `onFinish` runs after the second. A missing file, no
// "player" line or no accepted line leave that text empty.
std::shared_ptr<AChatData> TwoLineChat(const std::string& chatFileName, const std::string& heroId,
                                       const std::string& enemyId, const std::function<bool(const std::string&)>& keep,
                                       std::function<void()> onFinish);

// The goods of a list: the pseudo-ids of time, people and action points left out.
std::vector<SingleReward> GoodsOnly(const std::vector<SingleReward>& list);

}  // namespace diplomacy
