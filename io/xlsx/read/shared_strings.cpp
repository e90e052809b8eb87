#include "io/xlsx/read/shared_strings.h"

#include "io/xlsx/read/file_texts.h"

namespace tablyx {

namespace {

// The depth of each element of sst/si/t; the runs of rich text put their t
// deeper (sst/si/r/t), and phonetic hints (rPh) hold a t of their own.
enum StringsDepth : int { kTableDepth = 1, kStringDepth };

}  // namespace

void SharedStringsReader::StartElement(std::string_view name, const XmlAttributes&) {
  ++depth_;
  if (depth_ == kStringDepth) {
    text_.clear();
  } else if (depth_ > kStringDepth && phonetic_ == 0) {
    if (name == "rPh") phonetic_ = depth_;
    else if (name == "t") collecting_ = true;
  }
}

void SharedStringsReader::EndElement(std::string_view name) {
  if (depth_ == kStringDepth) {
    strings_.push_back(FileTextValue(HasEscapedCharacters(text_) ? DecodeEscapedCharacters(text_) : text_));
  } else if (phonetic_ == depth_) {
    phonetic_ = 0;
  } else if (name == "t") {
    collecting_ = false;
  }
  --depth_;
}

void SharedStringsReader::Characters(std::string_view text) {
  if (collecting_ && phonetic_ == 0) text_.append(text);
}

}  // namespace tablyx
