#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/xlsx/container/xml_stream.h"

namespace tablyx {

// One picture of a drawing part, placed as the file anchors it. Offsets and
// sizes are in the drawing's units (EMU, 9525 to the pixel).
struct DrawingAnchor {
  struct Corner {
    int64_t column = 0, columnOffset = 0, row = 0, rowOffset = 0;  // column and row from 0
  };
  Corner from, to;
  bool hasTo = false;
  int64_t width = 0, height = 0;  // 0 when the file gives no size
  std::string imageId;            // the relationship naming the image file
  std::string description, name;
};

// Reads the pictures of a drawing part ("xl/drawings/drawing1.xml") as it
// streams past; shapes, charts and anything else without an image are left out.
class DrawingPartReader : public XmlHandler {
 public:
  void StartElement(std::string_view name, const XmlAttributes& attributes) override;
  void EndElement(std::string_view name) override;
  void Characters(std::string_view text) override;
  const std::vector<DrawingAnchor>& Anchors() const { return anchors_; }

 private:
  static constexpr size_t kMaxAnchors = 100000;
  std::vector<DrawingAnchor> anchors_;
  DrawingAnchor anchor_;
  int depth_ = 0;
  int anchorDepth_ = 0;  // 0 outside an anchor
  DrawingAnchor::Corner* corner_ = nullptr;
  int64_t* field_ = nullptr;
  std::string text_;
  bool sized_ = false;
};

// A relationship target as an entry name of the package: relative to the
// folder of the part that names it ("xl/drawings/drawing1.xml" and
// "../media/image1.png" give "xl/media/image1.png"), or absolute from the root.
std::string ResolveTarget(std::string_view part, std::string_view target);
// The relationships part of a part: "xl/worksheets/_rels/sheet1.xml.rels".
std::string RelationshipsPartOf(std::string_view part);

}  // namespace tablyx
