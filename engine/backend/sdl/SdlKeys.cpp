/*
 * Gives the lower-case key names the game uses: a few fixed ones come from a switch, the rest are
 * derived from SDL's own name for the key.
 */
#include "engine/backend/sdl/SdlKeys.h"

#include <SDL.h>

#include <cctype>
#include <string_view>

namespace engine {

std::string KeyName(std::int32_t code) {
  const SDL_Keycode key = static_cast<SDL_Keycode>(code);
  switch (key) {
    case SDLK_KP_ENTER: return "enter";
    case SDLK_LGUI: return "left cmd";
    case SDLK_RGUI: return "right cmd";
    case SDLK_PAGEUP: return "page up";
    case SDLK_PAGEDOWN: return "page down";
    case SDLK_CAPSLOCK: return "caps lock";
    case SDLK_NUMLOCKCLEAR: return "numlock";
    default: break;
  }
  const char* raw = SDL_GetKeyName(key);
  if (!raw || !*raw) return {};
  std::string_view name(raw);
  std::string out;
  constexpr std::string_view kKeypad = "Keypad ";
  const bool keypad = name.substr(0, kKeypad.size()) == kKeypad;
  if (keypad) name.remove_prefix(kKeypad.size());
  for (char c : name) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "Keypad 1" becomes "[1]"; keypad enter has already returned from the switch, so it stays
  // "enter" instead of becoming "[enter]".
  if (keypad) out = "[" + out + "]";
  return out;
}

}  // namespace engine
