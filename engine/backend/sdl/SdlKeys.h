#pragma once
#include <cstdint>
#include <string>

namespace engine {

// The game's name for an SDL key code (an SDL_Keycode): lower case, as Input expects them:
// "a", "1", "escape", "return", "backspace", "space", "left", "f1", "left shift",
// keypad keys as "[1]", "[+]", "enter". Empty for keys without a name.
std::string KeyName(std::int32_t sdlKeycode);

}  // namespace engine
