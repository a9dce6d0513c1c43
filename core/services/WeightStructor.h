#pragma once

// One candidate of a weighted draw: the draw picks the row whose interval [min, max] holds the
// rolled number. Not saved.
struct WeightStructor {
  int min = 0;
  int max = 0;
  int Id = 0;  // the table row's Id
};
