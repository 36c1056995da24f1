// The window's own texts in the game's language: each widget that shows one registers how to
// write it, and the window writes them all again when the language changes.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "core/text.h"

namespace np {

// A text of the catalogue as Qt takes it.
inline QString Words(Language language, Key key) {
  const std::string_view text = Text(language, key);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class WindowTexts {
 public:
  using Writer = std::function<void(Language)>;

  // Writes the text now, in the language of the last Write, and again at each change.
  void Add(Writer writer) {
    writer(language_);
    writers_.push_back(std::move(writer));
  }
  // Writes every text in `language` when it is not the one shown.
  void Write(Language language) {
    if (language == language_) return;
    language_ = language;
    for (const Writer& w : writers_) w(language);
  }
  Language language() const { return language_; }

 private:
  Language language_ = Language::Japanese;
  std::vector<Writer> writers_;
};

}  // namespace np
