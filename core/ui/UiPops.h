#pragma once
// The pop-up helpers shared by dialogs, pages and list rows.
#include <functional>
#include <string>

class UiPops {
 public:
  // A notice from the reporter: "好的" closes it and does nothing more.
  static void TipPop(const std::string& str, const std::string& title, const std::string& reporter);
  // A choice from the reporter: "好的" runs okAction, "不" runs cacelAction.
  static void ChoicePop(const std::string& title, const std::string& content, std::function<void()> okAction,
                        std::function<void()> cacelAction, const std::string& reporter);
  // A rewarded-video offer: asks first; on "好的" plays an ad. When it was watched `Call`
  // runs and the system notice says the speed-up is done (nothing at all without `Call`);
  // when no ad could be played the tip says so.
  // The ad step alone: plays an ad; when it was watched `Call` runs and the notice says the
  // speed-up is done; when none could be played the tip says so.
  static void PlayAd(std::function<void()> Call);
  static void TryPlayAd(const std::string& title, const std::string& content, std::function<void()> Call,
                        const std::string& reporter);
};
