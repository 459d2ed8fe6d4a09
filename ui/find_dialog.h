#pragma once
// The find dialog of the entry table (findDialog): a small non-modal window with the search
// text, the direction and the match-case option; there is no whole-word option.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace festorin::ui {

class FindDialog : public QDialog {
  Q_OBJECT
public:
  explicit FindDialog(QWidget* parent = nullptr);

  QString findText() const;
  void setFindText(const QString& text);
  bool searchDown() const;
  void setSearchDown(bool down);
  bool matchCase() const;
  void setMatchCase(bool on);

signals:
  // The find button: search from the current cell with the dialog's values.
  void find();

private:
  QLineEdit* text_;
  QCheckBox* matchCase_;
  QRadioButton* up_;
  QRadioButton* down_;
  QPushButton* findButton_;
};

} // namespace festorin::ui
