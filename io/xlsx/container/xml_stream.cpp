#include "io/xlsx/container/xml_stream.h"

#include <expat.h>

#include <climits>
#include <cstring>

namespace tablyx {

std::string_view LocalName(std::string_view name) {
  size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view XmlAttributes::Get(std::string_view name, bool* found) const {
  for (const char** a = list_; a && a[0]; a += 2) {
    if (LocalNameOf(a[0]) == name) {
      if (found) *found = true;
      return a[1];
    }
  }
  if (found) *found = false;
  return {};
}

namespace {

void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  static_cast<XmlHandler*>(data)->StartElement(LocalNameOf(name), XmlAttributes(attributes));
}

void OnEnd(void* data, const XML_Char* name) { static_cast<XmlHandler*>(data)->EndElement(LocalNameOf(name)); }

void OnText(void* data, const XML_Char* text, int length) {
  static_cast<XmlHandler*>(data)->Characters(std::string_view(text, static_cast<size_t>(length)));
}

}  // namespace

XmlStream::XmlStream(XmlHandler& handler) : parser_(XML_ParserCreate("UTF-8")), handler_(handler) {
  if (!parser_) {
    failed_ = true;
    return;
  }
  XML_SetUserData(parser_, &handler_);
  XML_SetElementHandler(parser_, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser_, OnText);
}

XmlStream::~XmlStream() {
  if (parser_) XML_ParserFree(parser_);
}

bool XmlStream::Feed(const char* data, size_t size) {
  while (!failed_ && size > 0) {
    int piece = size > static_cast<size_t>(INT_MAX / 2) ? INT_MAX / 2 : static_cast<int>(size);
    if (XML_Parse(parser_, data, piece, 0) != XML_STATUS_OK) failed_ = true;
    data += piece;
    size -= static_cast<size_t>(piece);
  }
  return !failed_;
}

bool XmlStream::Finish() {
  if (!failed_ && XML_Parse(parser_, "", 0, 1) != XML_STATUS_OK) failed_ = true;
  return !failed_;
}

}  // namespace tablyx
