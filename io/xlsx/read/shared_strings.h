#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formula/value.h"
#include "io/xlsx/container/xml_stream.h"

namespace tablyx {

// Reads "xl/sharedStrings.xml": one value per si, the text of all its runs
// joined (phonetic hints left out). Cells that name the same string share
// the one value.
class SharedStringsReader : public XmlHandler {
 public:
  void StartElement(std::string_view name, const XmlAttributes& attributes) override;
  void EndElement(std::string_view name) override;
  void Characters(std::string_view text) override;
  std::vector<ValuePtr>& Result() { return strings_; }

 private:
  std::vector<ValuePtr> strings_;
  std::string text_;
  int depth_ = 0;
  int phonetic_ = 0;  // depth of an rPh being skipped, 0 outside
  bool collecting_ = false;
};

}  // namespace tablyx
