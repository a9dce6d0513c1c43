#pragma once
#include <memory>
#include <string>
#include <utility>

#include "flow/user/SaveInfo.h"
#include "engine/serial/Saved.h"

// The user file's record: settings, privacy consent, finished scenarios and slot summaries.
class UserData {
 public:
  KIVA_SAVED(UserData);
  bool bgmSwitch = false;
  bool efmSwitch = false;
  bool dailyHelpBtnSwith = false;
  bool battleLogPanelSwitch = false;
  engine::serial::String addictionRandomSeedWhenInit;
  engine::serial::List<engine::serial::String> _dramaFinished;
  bool totemLineAlwaysLight = false;
  engine::serial::List<std::shared_ptr<SaveInfo>> _saveInfos;
  bool UserPrivateSwitch = false;

  // The values of a new user file.
  UserData() : bgmSwitch(true), efmSwitch(true), addictionRandomSeedWhenInit("") {}

  // The two lists, created empty on first use (a file may store either as null).
  engine::serial::List<engine::serial::String>& DramaFinished() { return _dramaFinished.EnsureCreated(); }
  engine::serial::List<std::shared_ptr<SaveInfo>>& SaveInfos() { return _saveInfos.EnsureCreated(); }
  // The first summary of the slot in list order; when there is none, a new empty summary that
  // is not added to the list.
  std::shared_ptr<SaveInfo> GetSaveInfo(int index) {
    for (const auto& info : SaveInfos())
      if (info && info->SaveIndex == index) return info;
    return std::make_shared<SaveInfo>();
  }
  // The slot has a summary.
  bool HasSaveInfo(int index) const {
    for (const auto& info : _saveInfos)
      if (info && info->SaveIndex == index) return true;
    return false;
  }

  template <class V>
  void Members(V& v) {
    v("bgmSwitch", bgmSwitch);
    v("efmSwitch", efmSwitch);
    v("dailyHelpBtnSwith", dailyHelpBtnSwith);
    v("battleLogPanelSwitch", battleLogPanelSwitch);
    v("addictionRandomSeedWhenInit", addictionRandomSeedWhenInit);
    v("_dramaFinished", _dramaFinished);
    v("totemLineAlwaysLight", totemLineAlwaysLight);
    v("_saveInfos", _saveInfos);
    v("UserPrivateSwitch", UserPrivateSwitch);
  }
};
