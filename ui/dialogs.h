#pragma once
// The one seam for every modal message box and common dialog, so tests can answer them and
// read what was shown. Production code asks Dialogs; a test installs answers beforehand.

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

class QPrintDialog;
class QWidget;

namespace festorin::ui {

enum class MessageKind { Error, Warning, Information, Confirmation };

// What a box showed; tests read these back.
struct ShownMessage {
  MessageKind kind;
  QString caption;
  QString text;
  QMessageBox::StandardButtons buttons;
};

class Dialogs {
public:
  static QMessageBox::StandardButton
  message(QWidget* parent, MessageKind kind, const QString& caption, const QString& text,
          QMessageBox::StandardButtons buttons = QMessageBox::Ok,
          QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

  // Empty when cancelled. A default suffix is added to a name typed without one.
  static QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter, const QString& defaultSuffix = {});
  static QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter, const QString& defaultSuffix = {});
  static std::optional<QFont> font(QWidget* parent, const QFont& initial);
  static std::optional<QColor> color(QWidget* parent, const QColor& initial);
  // Runs the print dialog; true when the user accepted it.
  static bool print(QPrintDialog& dialog);

  // While one lives and is on, message boxes are neither shown nor logged: they answer with
  // their default button at once (NoButton when none was given). For a start that ends without
  // its window, where nobody is there to answer.
  class Unattended {
  public:
    explicit Unattended(bool on);
    ~Unattended();
    Unattended(const Unattended&) = delete;
    Unattended& operator=(const Unattended&) = delete;

  private:
    bool previous_;
  };

  // --- for tests: answers are taken in order; with none queued the real dialog runs.
  using Answer = std::variant<QMessageBox::StandardButton, QString, std::optional<QFont>,
                              std::optional<QColor>, bool>;
  static void pushAnswer(Answer answer);
  static int pendingAnswers();
  static const std::vector<ShownMessage>& shownMessages();
  static void reset();

private:
  static std::deque<Answer>& answers();
  static std::vector<ShownMessage>& shown();
  static bool& unattended();
};

} // namespace festorin::ui
