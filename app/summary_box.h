#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/canvas.h"

namespace tablyx {

// The count, average and sum of the selection at the bottom right of the
// window. It computes nothing: the grid hands it a sum and a count.
class SummaryBox {
 public:
  SummaryBox(platform::Window& window, int x, int y, int width, int height);
  void SetBounds(int x, int y, int width, int height);
  void ShowTotals(double sum, long long count);
  platform::Canvas& GetCanvas() { return canvas_; }
  // The three figures as drawn: count, average and sum with their marks.
  std::array<std::string, 3> Texts() const;

 private:
  void Paint();

  platform::Canvas canvas_;
  long long count_ = 1;
  double average_ = 0;
  double sum_ = 0;
};

}  // namespace tablyx
