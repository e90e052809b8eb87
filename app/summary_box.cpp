/*
 * Draws the selection's count, average and sum side by side. ShowTotals stores the figures and
 * repaints; Texts builds the three strings that Paint draws, which callers can also read.
 */
#include "app/summary_box.h"

#include <string>

#include "formula/value.h"
#include "model/cell_style.h"

namespace tablyx {

namespace {

constexpr platform::Colour kEdge = 0xeeeeee;

struct Field {
  int left, width;
  const char* prefix;
};

// Each figure is cut at the right edge of its own field.
constexpr Field kCountField{0, 30, "#"};
// The fields adjoin: count from 0 to 30 pixels, average from 30 to 80 and sum from 80 to 130.
constexpr Field kAverageField{30, 50, "\u00d8"};
constexpr Field kSumField{80, 50, " \u03a3"};

void DrawField(platform::Image& image, const Field& field, const std::string& text) {
  // Clipping to the field's box stops a long figure from running into the next field.
  image.SetClip(field.left, 0, field.width, 20);
  image.Text(field.left + 2, 3, text, GetFont("Arial", 10, 0), 0x000000);
  image.ClearClip();
}

}  // namespace

SummaryBox::SummaryBox(platform::Window& window, int x, int y, int width, int height)
    : canvas_(window, x, y, width, height) {
  Paint();
}

void SummaryBox::SetBounds(int x, int y, int width, int height) {
  canvas_.SetGeometry(x, y, width, height);
  Paint();
}

void SummaryBox::ShowTotals(double sum, long long count) {
  count_ = count;
  // A count of 0 cannot come from a selection; it must not print "nan".
  average_ = count != 0 ? sum / static_cast<double>(count) : 0;
  sum_ = sum;
  Paint();
}

std::array<std::string, 3> SummaryBox::Texts() const {
  return {kCountField.prefix + std::to_string(count_), kAverageField.prefix + NumberText(average_),
          kSumField.prefix + NumberText(sum_)};
}

// Paints everything again on each call: a white background, a light edge along the top and left,
// then the three fields.
void SummaryBox::Paint() {
  platform::Image& image = canvas_.Surface();
  image.Box(0, 0, image.Width(), image.Height(), 0xffffff);
  image.Line(0, 0, image.Width(), 0, kEdge);
  image.Line(0, 0, 0, image.Height(), kEdge);
  const std::array<std::string, 3> texts = Texts();
  DrawField(image, kCountField, texts[0]);
  DrawField(image, kAverageField, texts[1]);
  DrawField(image, kSumField, texts[2]);
  canvas_.Update();
}

}  // namespace tablyx
