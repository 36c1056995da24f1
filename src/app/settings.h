// The player's settings, kept in an INI file between sessions: music volume and mute, the
// window's scale, full screen and position, the key hints and the language. A value that cannot be read,
// or a file that cannot, gives the default.
#pragma once

#include <QPoint>
#include <QString>
#include <optional>

#include "core/game.h"

namespace np {

inline constexpr int kMaxVolume = 100;
inline constexpr int kMaxScale = 8;

struct Settings {
  int volume = kMaxVolume;  // the music's loudness, 0..100; 100 plays it as the game always has
  bool muted = false;
  int scale = 0;            // the window's whole scale; 0: the largest that fits the screen
  bool fullScreen = false;
  std::optional<QPoint> position;  // the window's top-left corner when it last closed
  bool keyHints = true;
  Language language = Language::Japanese;

  friend bool operator==(const Settings&, const Settings&) = default;
};

// Each setting under its key in the file, for reading and writing alike: a new setting is one
// member above and one line here.
template <class Field>
void ForEachSetting(Settings& s, Field&& field) {
  field("music/volume", s.volume, 0, kMaxVolume);
  field("music/muted", s.muted);
  field("window/scale", s.scale, 0, kMaxScale);
  field("window/fullScreen", s.fullScreen);
  field("window/position", s.position);
  field("keys/hints", s.keyHints);
  field("general/language", s.language);
}

// A language as the settings, N_PETL_LANG and the scripts of n_petl-drive write it: "ja", "en".
QString LanguageName(Language language);
std::optional<Language> LanguageNamed(const QString& name);

class SettingsFile {
 public:
  // No file: every read gives the defaults and writes keep nothing.
  SettingsFile() = default;
  explicit SettingsFile(QString path) : path_(std::move(path)) {}
  // The player's file, $XDG_CONFIG_HOME/n_petl/n_petl.conf (~/.config when unset).
  static SettingsFile User();

  Settings Read() const;
  // Replaces whatever the file held, a damaged file included.
  void Write(const Settings& settings) const;

  const QString& path() const { return path_; }

 private:
  QString path_;
};

}  // namespace np
