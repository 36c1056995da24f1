#include "files/sjis.h"

#include <iconv.h>

#include <cerrno>

namespace np {

namespace {

// "CP932" and not "SHIFT_JIS": the latter reads 0x5C as a yen sign and 0x8160 as a wave dash,
// where the game's files mean a backslash and a full-width tilde.
constexpr const char* kCodePage = "CP932";

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much of `in` as it can, appending to `out`. Returns 0 when all of it was
  // converted, otherwise the error that stopped it (EILSEQ, EINVAL) with `in` at the place.
  int Convert(std::string_view& in, std::string& out) {
    char* src = const_cast<char*>(in.data());
    // A conversion stopped by a bad byte may have left the converter mid-character.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::size_t left = in.size();
    char buffer[1024];
    int error = 0;
    while (left > 0) {
      char* dst = buffer;
      std::size_t room = sizeof buffer;
      std::size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
        error = errno;
        break;
      }
    }
    in = std::string_view(src, left);
    return error;
  }

 private:
  iconv_t cd_;
};

// One converter each way for the life of the thread: opening one costs more than converting a
// whole data file.
Converter& Decoder() {
  thread_local Converter c("UTF-8", kCodePage);
  return c;
}

Converter& Encoder() {
  thread_local Converter c(kCodePage, "UTF-8");
  return c;
}

std::optional<std::string> ConvertAll(Converter& c, std::string_view in) {
  if (!c.ok()) return std::nullopt;
  std::string out;
  out.reserve(in.size() * 2);
  if (c.Convert(in, out) != 0) return std::nullopt;
  return out;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::optional<std::string> DecodeSjis(std::string_view bytes) {
  return ConvertAll(Decoder(), bytes);
}

std::optional<std::string> EncodeSjis(std::string_view text) {
  return ConvertAll(Encoder(), text);
}

std::string EncodeSjisLossy(std::string_view text) {
  std::string out;
  Converter& c = Encoder();
  if (!c.ok()) return out;
  while (!text.empty()) {
    if (c.Convert(text, out) == 0) break;
    // Pass over the one character (or stray byte) that stopped it.
    out += '?';
    std::size_t skip = 1;
    while (skip < text.size() && skip < 4 && IsContinuation(text[skip])) ++skip;
    text.remove_prefix(skip);
  }
  return out;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += IsContinuation(c) ? 0 : 1;
  return n;
}

std::string_view LeftCharacters(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    if (seen == count) return text.substr(0, i);
    ++seen;
  }
  return text;
}

}  // namespace np
