/*
 * Wraps the common pop-ups and the rewarded-ad flow around UIManager::ShowPop. TryPlayAd asks
 * through ChoicePop, and its ok callback goes on to PlayAd. The reporter text travels as PopData's
 * heroId, from which Pop builds the hero picture path.
 */
#include "core/ui/UiPops.h"

#include "core/services/Util.h"
#include "core/ui/AdOverlay.h"
#include "core/ui/PopData.h"
#include "core/ui/UIManager.h"
#include "engine/platform/PlatformKits.h"

void UiPops::TipPop(const std::string& str, const std::string& title, const std::string& reporter) {
  // PopData takes the title before the text, the reverse of this function's parameters.
  UIManager::ShowPop(PopData(true, title, str, reporter, PopType::hero, [] {}, "好的", "不", nullptr));
}

void UiPops::ChoicePop(const std::string& title, const std::string& content, std::function<void()> okAction,
                       std::function<void()> cacelAction, const std::string& reporter) {
  UIManager::ShowPop(PopData(false, title, content, reporter, PopType::hero, std::move(okAction), "好的",
                             "不", std::move(cacelAction)));
}

void UiPops::PlayAd(std::function<void()> Call) {
  engine::RewardedVideoKit& ads = engine::Platform::RewardedVideo();
  auto onSuccess = [Call = std::move(Call)] {
    if (!Call) return;
    // The reward runs before the notice, so the message appears only once Call has returned.
    Call();
    UIManager::ShowSystemPop("【开发者】:已经为您完成了这次加速任务");
  };
  auto onFailure = [] { Util::TitlePop("暂无广告，请等等再试"); };
  ads.Play(onSuccess, onFailure);
  // The stand-in kit plays nothing visible: cover the screen while its ad "plays".
  if (ads.playing()) AdOverlay::Show();
}

void UiPops::TryPlayAd(const std::string& title, const std::string& content, std::function<void()> Call,
                       const std::string& reporter) {
  // The null cancel callback means that declining just closes the offer.
  ChoicePop(title, content, [Call = std::move(Call)] { PlayAd(Call); }, nullptr, reporter);
}
