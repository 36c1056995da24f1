#include "app/help_window.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "app/fonts.h"
#include "core/catalogue_window.h"

namespace np {

HelpWindow::HelpWindow(WindowTexts& texts, QWidget* parent) : QDialog(parent) {
  auto* text = new QTextBrowser(this);
  texts.Add([this, text](Language language) {
    setWindowTitle(Words(language, "遊び方"));
    QString page = Words(language, kHowToPlay);
    // Japanese runs on without spaces: the source's line breaks are no part of its text.
    if (language == Language::Japanese) page.remove(QChar(u'\n'));
    text->setHtml(page);
  });
  text->setFont(ReadingFont());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text);
  resize(560, 600);
}

}  // namespace np
