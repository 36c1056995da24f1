/*
 * Reads and writes Settings as an INI file through QSettings, walking the fields once with
 * ForEachSetting and a functor for the direction. Reader changes a field only when the stored
 * value parses and lies in range, so a missing or malformed value keeps its default. Writer clears
 * the file first, stores every field and removes the position when it is unset.
 */
#include "app/settings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace np {

namespace {

// Takes each value the file holds in range; anything else keeps the default.
struct Reader {
  const QSettings& file;

  void operator()(const char* key, int& value, int lowest, int highest) const {
    bool ok = false;
    const int read = file.value(key).toInt(&ok);
    // A scale stored as "12" parses but exceeds 8, so the scale stays at its default 0.
    if (ok && read >= lowest && read <= highest) value = read;
  }
  void operator()(const char* key, bool& value) const {
    const QString text = file.value(key).toString();
    // Compared as text: only "true" or "false" count, so "1" or "yes" keep the default.
    if (text == QLatin1String("true")) value = true;
    if (text == QLatin1String("false")) value = false;
  }
  void operator()(const char* key, std::optional<QPoint>& value) const {
    const QVariant read = file.value(key);
    // Only a value that reads back as a point counts; Writer stores a QPoint, so it returns with
    // that type.
    if (read.typeId() == QMetaType::QPoint) value = read.toPoint();
  }
  void operator()(const char* key, Language& value) const {
    if (const auto read = LanguageNamed(file.value(key).toString())) value = *read;
  }
};

struct Writer {
  QSettings& file;

  // The range is ignored; it is taken only so that the field calls fit Reader and Writer alike.
  void operator()(const char* key, int value, int, int) const { file.setValue(key, value); }
  void operator()(const char* key, bool value) const { file.setValue(key, value); }
  void operator()(const char* key, const std::optional<QPoint>& value) const {
    if (value)
      file.setValue(key, *value);
    else
      file.remove(key);
  }
  void operator()(const char* key, Language value) const { file.setValue(key, LanguageName(value)); }
};

}  // namespace

QString LanguageName(Language language) {
  // Every language other than English is written as "ja".
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

std::optional<Language> LanguageNamed(const QString& name) {
  if (name == QLatin1String("ja")) return Language::Japanese;
  if (name == QLatin1String("en")) return Language::English;
  return std::nullopt;
}

SettingsFile SettingsFile::User() {
  return SettingsFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      QStringLiteral("/n_petl/n_petl.conf"));
}

Settings SettingsFile::Read() const {
  Settings settings;
  // With no path or no file, the defaults come back and no file is created.
  if (path_.isEmpty() || !QFileInfo(path_).isFile()) return settings;
  const QSettings file(path_, QSettings::IniFormat);
  // A file that cannot be read or parsed gives all the defaults.
  if (file.status() != QSettings::NoError) return settings;
  ForEachSetting(settings, Reader{file});
  return settings;
}

void SettingsFile::Write(const Settings& settings) const {
  if (path_.isEmpty()) return;
  QSettings file(path_, QSettings::IniFormat);
  // Whatever the file held, damaged parts included, gives way to the settings as they are.
  file.clear();
  // ForEachSetting takes a non-const Settings, so a copy is walked.
  Settings copy = settings;
  ForEachSetting(copy, Writer{file});
  // sync writes the file now instead of when the QSettings is destroyed.
  file.sync();
}

}  // namespace np
