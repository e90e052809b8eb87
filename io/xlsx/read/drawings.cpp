/*
 * Collects picture anchors from a drawing part as XML callbacks arrive, and resolves relationship
 * paths within the package. depth_ counts the open elements, and an anchor starts only as a direct
 * child of the root. While anchorDepth_ is set, from and to set corner_, their col, colOff, row
 * and rowOff children set field_, and Characters gathers that field's text until EndElement parses
 * it. When an anchor closes it is kept only if it names an image.
 */
#include "io/xlsx/read/drawings.h"

#include "io/xlsx/read/file_texts.h"

namespace tablyx {

namespace {

constexpr int kAnchorDepth = 2;  // wsDr/twoCellAnchor
// Text that does not parse, NaN, and values outside ±2^40 all read as 0. Other values are
// truncated, so "12.7" gives 12.
constexpr int64_t kMaxCoordinate = int64_t{1} << 40;

bool IsAnchor(std::string_view name) {
  return name == "twoCellAnchor" || name == "oneCellAnchor" || name == "absoluteAnchor";
}

int64_t ReadCoordinate(std::string_view text) {
  double value = 0;
  if (!ParseDecimal(text, value) || !(value > -kMaxCoordinate && value < kMaxCoordinate)) return 0;
  return static_cast<int64_t>(value);
}

}  // namespace

void DrawingPartReader::StartElement(std::string_view name, const XmlAttributes& attributes) {
  ++depth_;
  if (depth_ == kAnchorDepth && IsAnchor(name)) {
    anchor_ = DrawingAnchor{};
    anchorDepth_ = depth_;
    sized_ = false;
    return;
  }
  if (anchorDepth_ == 0) return;
  if (depth_ == anchorDepth_ + 1 && (name == "from" || name == "to")) {
    corner_ = name == "from" ? &anchor_.from : &anchor_.to;
    anchor_.hasTo |= name == "to";
  } else if (corner_ && depth_ == anchorDepth_ + 2) {
    field_ = name == "col" ? &corner_->column : name == "colOff" ? &corner_->columnOffset
           : name == "row" ? &corner_->row : name == "rowOff" ? &corner_->rowOffset : nullptr;
    text_.clear();
  } else if (name == "ext" && !sized_) {
    bool found = false;
    std::string_view cx = attributes.Get("cx", &found);
    if (found) {
      anchor_.width = ReadCoordinate(cx);
      anchor_.height = ReadCoordinate(attributes.Get("cy"));
      sized_ = true;
    }
  } else if (name == "cNvPr" && anchor_.name.empty() && anchor_.description.empty()) {
    anchor_.description = std::string(attributes.Get("descr"));
    anchor_.name = std::string(attributes.Get("name"));
  } else if (name == "blip" && anchor_.imageId.empty()) {
    anchor_.imageId = std::string(attributes.Get("embed"));
  }
}

void DrawingPartReader::EndElement(std::string_view) {
  if (field_ && corner_ && depth_ == anchorDepth_ + 2) {
    *field_ = ReadCoordinate(text_);
    field_ = nullptr;
  } else if (corner_ && depth_ == anchorDepth_ + 1) {
    corner_ = nullptr;
  } else if (anchorDepth_ != 0 && depth_ == anchorDepth_) {
    // anchor_ is moved out here and reset by the next anchor's StartElement. Pictures beyond
    // kMaxAnchors are dropped.
    if (!anchor_.imageId.empty() && anchors_.size() < kMaxAnchors) anchors_.push_back(std::move(anchor_));
    anchorDepth_ = 0;
  }
  --depth_;
}

void DrawingPartReader::Characters(std::string_view text) {
  // Text is gathered only while a coordinate field is open, and it stops growing once it reaches
  // about 64 bytes.
  if (field_ && text_.size() < 64) text_.append(text);
}

// Empty and "." steps are skipped, and ".." drops the last folder; at the root it leaves path
// empty. For example, "../../x" from part "a/b.xml" gives "x", and "a//b" gives "a/b".
std::string ResolveTarget(std::string_view part, std::string_view target) {
  std::string path;
  if (target.starts_with("/")) {
    target.remove_prefix(1);
  } else {
    size_t slash = part.rfind('/');
    if (slash != std::string_view::npos) path.assign(part.substr(0, slash));
  }
  while (!target.empty()) {
    size_t slash = target.find('/');
    std::string_view step = target.substr(0, slash);
    target = slash == std::string_view::npos ? std::string_view() : target.substr(slash + 1);
    if (step.empty() || step == ".") continue;
    if (step == "..") {
      size_t up = path.rfind('/');
      path.erase(up == std::string::npos ? 0 : up);
      continue;
    }
    if (!path.empty()) path += '/';
    path.append(step);
  }
  return path;
}

// The folder keeps its trailing slash, and a part without one gives "_rels/workbook.xml.rels" for
// "workbook.xml".
std::string RelationshipsPartOf(std::string_view part) {
  size_t slash = part.rfind('/');
  std::string_view folder = slash == std::string_view::npos ? std::string_view() : part.substr(0, slash + 1);
  std::string_view file = slash == std::string_view::npos ? part : part.substr(slash + 1);
  return std::string(folder) + "_rels/" + std::string(file) + ".rels";
}

}  // namespace tablyx
