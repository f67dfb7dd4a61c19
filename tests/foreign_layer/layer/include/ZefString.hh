#ifndef ZefString_hh
#define ZefString_hh

// The host's string: a class of its own that keeps a heap copy of its
// characters, always, whatever their length.

#include <cstddef>

class ZefString
{
 public:
  ZefString();
  ZefString(const char* text);  // NOLINT: made from a literal, as the standard string is
  ZefString(const ZefString& other);
  ZefString(ZefString&& other) noexcept;
  ZefString& operator=(ZefString other) noexcept;
  ~ZefString();

  const char* c_str() const { return fText; }
  const char* data() const { return fText; }
  std::size_t size() const { return fSize; }
  std::size_t length() const { return fSize; }
  bool empty() const { return fSize == 0; }

  friend bool operator==(const ZefString& left, const ZefString& right);
  friend bool operator==(const ZefString& left, const char* right);

 private:
  std::size_t fSize;
  char* fText;
};

#endif
