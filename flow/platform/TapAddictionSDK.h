#pragma once
// Glue to the store's login kit and its real-name anti-addiction kit.
#include <functional>
#include <string>

class TapAddictionSDK {
 public:
  // The store client id (a setting, see PlatformSetting): the login kit's client id and the
  // anti-addiction kit's game id.
  static inline std::string clientId;

  // Starts the login kit and the anti-addiction kit and checks the player. Code 500 runs
  // `okCall`; 9002 (the real-name step was closed) shows a tip and checks again; any other code
  // is ignored. May throw what the kits throw.
  static void Init(std::function<void()> okCall);
  // The device id followed by the user file's anti-addiction suffix. The suffix (0..9999) is
  // drawn and the user file saved the first time, so every check sends the same id.
  static std::string GetUserOnlyId();
  // The player closed the real-name step: the tip, then a new check with the same id.
  static void OnClosed();

 private:
  static void OnAnswer(int code, const std::string& message);
  static inline std::function<void()> okCall_;
};
