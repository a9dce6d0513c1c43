#pragma once

// The season of a month: spring 3-5, summer 6-8, autumn 9-11, winter the rest.
enum class Weather : int {
  spring = 0,
  summer = 1,
  autumn = 2,
  winter = 3,
};
