#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/xlsx/container/part_damage.h"

struct XML_ParserStruct;

namespace tablyx {

// The local part of a qualified XML name: "x:row" and "row" are both "row".
std::string_view LocalName(std::string_view name);
// The same for a name as expat hands it over; names are short, so one pass
// beats measuring and then searching.
inline std::string_view LocalNameOf(const char* name) {
  const char* local = name;
  const char* end = name;
  for (; *end; ++end)
    if (*end == ':') local = end + 1;
  return {local, static_cast<size_t>(end - local)};
}

// The attributes of one start tag, as expat hands them over.
class XmlAttributes {
 public:
  explicit XmlAttributes(const char** list) : list_(list) {}
  // The value of the first attribute whose local name is name; "" with
  // found = false when there is none.
  std::string_view Get(std::string_view name, bool* found = nullptr) const;
  // Calls f(local name, value) for every attribute, in document order.
  template <class F>
  void ForEach(F&& f) const {
    for (const char** a = list_; a && a[0]; a += 2) f(LocalNameOf(a[0]), std::string_view(a[1]));
  }

 private:
  const char** list_;
};

// A handler for one XML part read as a stream of events.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  virtual void StartElement(std::string_view name, const XmlAttributes& attributes) = 0;
  virtual void EndElement(std::string_view name) = 0;
  virtual void Characters(std::string_view text) = 0;
};

// No workbook part nests this deep; a part that does is damaged or hostile,
// and every handler that keeps a stack of open elements stays small.
inline constexpr int kMaxXmlDepth = 256;
// No cell text comes near this; the text between two tags of a part that
// claims more is refused before it takes memory without bound.
inline constexpr size_t kMaxXmlTextBytes = size_t{32} << 20;

// Parses one part chunk by chunk as the bytes arrive. Names are handed over
// without their namespace prefix. After a well-formedness error the rest of
// the part is ignored; what was delivered before stays delivered.
class XmlStream {
 public:
  // Throws std::bad_alloc when the parser cannot be made.
  explicit XmlStream(XmlHandler& handler);
  ~XmlStream();
  XmlStream(const XmlStream&) = delete;
  XmlStream& operator=(const XmlStream&) = delete;

  // False once the part turned out to be malformed.
  bool Feed(const char* data, size_t size);
  bool Finish();
  bool Failed() const { return failed_; }
  // What was wrong, once Failed(): kMalformedXml, kTooDeep, kTextTooLong or
  // kEntityBomb.
  DamageKind Failure() const { return failure_; }
  // The line of the part where it was found, counted from 1.
  uint64_t FailureLine() const { return failureLine_; }

 private:
  static void OnStart(void* data, const char* name, const char** attributes);
  static void OnEnd(void* data, const char* name);
  static void OnText(void* data, const char* text, int length);
  void Fail();
  void Stop(DamageKind why);

  XML_ParserStruct* parser_;
  XmlHandler& handler_;
  int depth_ = 0;
  size_t textRun_ = 0;  // bytes of text since the last tag
  bool failed_ = false;
  DamageKind failure_ = DamageKind::kNone;
  uint64_t failureLine_ = 0;
};

}  // namespace tablyx
