/*
 * Drives expat over one XML part that arrives in chunks and forwards its start, end and text
 * events to an XmlHandler, with namespace prefixes removed. The static callbacks get the XmlStream
 * back through expat's user data and enforce the depth and text limits. When a limit is exceeded
 * they call Stop, which keeps the reason and halts expat. Feed or Finish then sees a failed status
 * and calls Fail, which keeps that reason or classifies expat's own error. Once failure_ is set,
 * every callback returns without reaching the handler.
 */
#include "io/xlsx/container/xml_stream.h"

#include <expat.h>

#include <climits>
#include <cstring>
#include <new>

namespace tablyx {

std::string_view LocalName(std::string_view name) {
  size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view XmlAttributes::Get(std::string_view name, bool* found) const {
  // The list holds name/value pairs ending at a null name, and a null list counts as empty. Names
  // are matched by their local part, so "r:id" matches "id".
  for (const char** a = list_; a && a[0]; a += 2) {
    if (LocalNameOf(a[0]) == name) {
      if (found) *found = true;
      return a[1];
    }
  }
  if (found) *found = false;
  return {};
}

void XmlStream::OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto* stream = static_cast<XmlStream*>(data);
  if (stream->failure_ != DamageKind::kNone) return;  // a stopped parser may still call
  // Every tag resets the run, so the limit applies to the text between two tags.
  stream->textRun_ = 0;
  // The depth is counted before the handler sees the element, so the 257th nested level stops the
  // parse.
  if (++stream->depth_ > kMaxXmlDepth) return stream->Stop(DamageKind::kTooDeep);
  stream->handler_.StartElement(LocalNameOf(name), XmlAttributes(attributes));
}

void XmlStream::OnEnd(void* data, const XML_Char* name) {
  auto* stream = static_cast<XmlStream*>(data);
  if (stream->failure_ != DamageKind::kNone) return;
  --stream->depth_;
  stream->textRun_ = 0;
  stream->handler_.EndElement(LocalNameOf(name));
}

void XmlStream::OnText(void* data, const XML_Char* text, int length) {
  auto* stream = static_cast<XmlStream*>(data);
  if (stream->failure_ != DamageKind::kNone) return;
  // expat may split one text into several calls; the run sums them.
  stream->textRun_ += static_cast<size_t>(length);
  if (stream->textRun_ > kMaxXmlTextBytes) return stream->Stop(DamageKind::kTextTooLong);
  stream->handler_.Characters(std::string_view(text, static_cast<size_t>(length)));
}

void XmlStream::Stop(DamageKind why) {
  if (failure_ == DamageKind::kNone) failure_ = why;
  XML_StopParser(parser_, XML_FALSE);
}

// Also after Stop: expat then reports the part as aborted, and the reason
// noted by Stop stands.
void XmlStream::Fail() {
  failed_ = true;
  failureLine_ = XML_GetCurrentLineNumber(parser_);
  if (failure_ != DamageKind::kNone) return;
  // This error code comes from expat's limit on entity amplification.
  bool bomb = XML_GetErrorCode(parser_) == XML_ERROR_AMPLIFICATION_LIMIT_BREACH;
  failure_ = bomb ? DamageKind::kEntityBomb : DamageKind::kMalformedXml;
}

// The parser is created with UTF-8 as its encoding.
XmlStream::XmlStream(XmlHandler& handler) : parser_(XML_ParserCreate("UTF-8")), handler_(handler) {
  if (!parser_) throw std::bad_alloc();
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(parser_, OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser_, OnText);
}

XmlStream::~XmlStream() {
  if (parser_) XML_ParserFree(parser_);
}

bool XmlStream::Feed(const char* data, size_t size) {
  while (!failed_ && size > 0) {
    // XML_Parse takes an int length, so large inputs go in parts of at most INT_MAX / 2 bytes.
    int piece = size > static_cast<size_t>(INT_MAX / 2) ? INT_MAX / 2 : static_cast<int>(size);
    if (XML_Parse(parser_, data, piece, 0) != XML_STATUS_OK) Fail();
    data += piece;
    size -= static_cast<size_t>(piece);
  }
  return !failed_;
}

bool XmlStream::Finish() {
  // The final call lets expat report unclosed elements or a part with no root.
  if (!failed_ && XML_Parse(parser_, "", 0, 1) != XML_STATUS_OK) Fail();
  return !failed_;
}

}  // namespace tablyx
