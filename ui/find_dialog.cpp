/*
 * Builds a modeless search dialog and gives access to its text, direction and case option. It
 * searches nothing itself: the find button is connected to find, and whoever handles that reads
 * the settings back. They are kept in the widgets alone, so there is no second copy to keep in
 * step.
 */
#include "ui/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace festorin::ui {

FindDialog::FindDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("findDialog");
  setWindowTitle("Suchen");
  setModal(false);

  auto* label = new QLabel("Suchen &nach:", this);
  text_ = new QLineEdit(this);
  text_->setObjectName("FindText");
  // The buddy makes the label's Alt+N shortcut move the focus to the text field.
  label->setBuddy(text_);
  matchCase_ = new QCheckBox("&Groß-/Kleinschreibung", this);
  matchCase_->setObjectName("MatchCase");

  auto* direction = new QGroupBox("Richtung", this);
  // Radio buttons with the same parent exclude each other, so up and down need no button group.
  up_ = new QRadioButton("Nach &oben", direction);
  up_->setObjectName("Up");
  down_ = new QRadioButton("Nach &unten", direction);
  down_->setObjectName("Down");
  down_->setChecked(true);
  auto* directions = new QHBoxLayout(direction);
  directions->addWidget(up_);
  directions->addWidget(down_);

  findButton_ = new QPushButton("&Weitersuchen", this);
  findButton_->setObjectName("FindNext");
  findButton_->setDefault(true);
  // The field starts empty and textChanged has not fired yet, so the button is disabled by hand.
  findButton_->setEnabled(false);
  auto* cancel = new QPushButton("Abbrechen", this);
  cancel->setObjectName("Cancel");

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(findButton_);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* layout = new QGridLayout(this);
  layout->addWidget(label, 0, 0);
  layout->addWidget(text_, 0, 1, 1, 2);
  layout->addWidget(matchCase_, 1, 0, 1, 2, Qt::AlignBottom);
  layout->addWidget(direction, 1, 2);
  layout->addLayout(buttons, 0, 3, 2, 1);

  // Like the system's find dialog: nothing to find without a text.
  connect(text_, &QLineEdit::textChanged, this,
          [this](const QString& text) { findButton_->setEnabled(!text.isEmpty()); });
  connect(findButton_, &QPushButton::clicked, this, &FindDialog::find);
  // Hiding keeps the text and options for the next time the dialog is shown.
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
}

QString FindDialog::findText() const {
  return text_->text();
}

void FindDialog::setFindText(const QString& text) {
  text_->setText(text);
}

bool FindDialog::searchDown() const {
  return down_->isChecked();
}

// Checks the wanted button, which unchecks the other; unchecking the active one of an exclusive
// pair would have no effect.
void FindDialog::setSearchDown(bool down) {
  (down ? down_ : up_)->setChecked(true);
}

bool FindDialog::matchCase() const {
  return matchCase_->isChecked();
}

void FindDialog::setMatchCase(bool on) {
  matchCase_->setChecked(on);
}

} // namespace festorin::ui
