/*
 * Builds the settings menu's widgets and wires each one to write straight into the shared
 * Settings, then call changed_. Every visible text is registered with WindowTexts, which writes it
 * at once and again at each change of language. Show goes the other way: it copies the Settings
 * back into the widgets. It blocks the signals of the slider and the toggles, so that showing
 * values is not taken for a change by the player. The constructor ends with Show, so the menu
 * opens on the settings it was given.
 */
#include "app/settings_menu.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QWidgetAction>

namespace np {

namespace {

// An action or menu whose text is a text of the catalogue.
template <class Item>
Item* Named(Item* item, WindowTexts& texts, Key key) {
  // The writer is called at once with the current language and again at each later Write, so the
  // item's text is never left empty.
  texts.Add([item, key](Language language) { item->setText(Words(language, key)); });
  return item;
}

}  // namespace

SettingsMenu::SettingsMenu(QMenu& menu, Settings& settings, WindowTexts& texts,
                           int largestScale, std::function<void()> changed)
    : QObject(&menu), settings_(settings), changed_(std::move(changed)) {
  // The volume: a slider inside the menu, applied while it moves.
  auto* row = new QWidget(&menu);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->addWidget(Named(new QLabel(row), texts, "音量"));
  volume_ = new QSlider(Qt::Horizontal, row);
  volume_->setRange(0, kMaxVolume);
  volume_->setPageStep(10);
  volume_->setMinimumWidth(120);
  volumeValue_ = new QLabel(row);
  // The label is as wide as "100", so the row keeps its width as the number changes.
  volumeValue_->setMinimumWidth(
      volumeValue_->fontMetrics().horizontalAdvance(QString::number(kMaxVolume)));
  layout->addWidget(volume_);
  layout->addWidget(volumeValue_);
  auto* volumeAction = new QWidgetAction(&menu);
  // QWidgetAction puts the whole label, slider and number row inside the menu as one item.
  volumeAction->setDefaultWidget(row);
  menu.addAction(volumeAction);
  // valueChanged fires while the slider is dragged, so the volume is applied as it moves and not
  // only on release.
  connect(volume_, &QSlider::valueChanged, this, [this](int v) {
    volumeValue_->setNum(v);
    settings_.volume = v;
    changed_();
  });

  mute_ = Toggle(menu, texts, "ミュート", &Settings::muted, Qt::Key_M);
  menu.addSeparator();

  QMenu* sizes = menu.addMenu(QString());
  texts.Add([sizes](Language language) { sizes->setTitle(Words(language, "画面の大きさ")); });
  // An action group is exclusive by default, so only one scale is checked at a time.
  scales_ = new QActionGroup(this);
  // Scale 0 is "fit to the screen" and 1 to largestScale are labelled ×N; a largestScale of 3
  // gives four choices.
  for (int scale = 0; scale <= largestScale; ++scale) {
    QAction* a = scale == 0 ? Named(sizes->addAction(QString()), texts, "画面に合わせる")
                            : sizes->addAction(QStringLiteral("×%1").arg(scale));
    a->setCheckable(true);
    a->setData(scale);
    scales_->addAction(a);
  }
  connect(scales_, &QActionGroup::triggered, this, [this](QAction* a) {
    settings_.scale = a->data().toInt();
    changed_();
  });

  fullScreen_ = Toggle(menu, texts, "フルスクリーン", &Settings::fullScreen, Qt::Key_F11);
  menu.addSeparator();

  // An empty key sequence gives this item no shortcut.
  keyHints_ = Toggle(menu, texts, "キーのヒント", &Settings::keyHints, {});

  // Each language is named in its own words, whichever is being played.
  QMenu* language = menu.addMenu(QString());
  texts.Add([language](Language l) { language->setTitle(Words(l, "言語")); });
  languages_ = new QActionGroup(this);
  // The language names are not registered with texts, so they stay the same in every language.
  for (const auto& [choice, name] : {std::pair{Language::Japanese, "日本語"},
                                     std::pair{Language::English, "English"}}) {
    QAction* a = language->addAction(QString::fromUtf8(name));
    a->setCheckable(true);
    // The Language is kept as an int in the action's data and read back by the triggered handler
    // and by Show.
    a->setData(static_cast<int>(choice));
    languages_->addAction(a);
  }
  connect(languages_, &QActionGroup::triggered, this, [this](QAction* a) {
    settings_.language = static_cast<Language>(a->data().toInt());
    changed_();
  });
  Show();
}

QAction* SettingsMenu::Toggle(QMenu& menu, WindowTexts& texts, Key name, bool Settings::*field,
                              QKeySequence key) {
  QAction* action = Named(menu.addAction(QString()), texts, name);
  action->setCheckable(true);
  action->setShortcut(key);
  // toggled also fires when setChecked changes the state, which is why Show blocks these actions
  // first.
  connect(action, &QAction::toggled, this, [this, field](bool on) {
    settings_.*field = on;
    changed_();
  });
  // Kept so that Show can set the item from its field.
  toggles_.push_back({action, field});
  return action;
}

void SettingsMenu::Show() {
  const QSignalBlocker blockVolume(volume_);
  volume_->setValue(settings_.volume);
  volumeValue_->setNum(settings_.volume);
  for (const auto& [action, field] : toggles_) {
    const QSignalBlocker block(action);
    action->setChecked(settings_.*field);
  }
  // Only triggered is connected for these groups, and setChecked does not emit it, so no blocker
  // is needed here.
  for (QAction* a : scales_->actions()) a->setChecked(a->data().toInt() == settings_.scale);
  for (QAction* a : languages_->actions())
    a->setChecked(a->data().toInt() == static_cast<int>(settings_.language));
}

}  // namespace np
