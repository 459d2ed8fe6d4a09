/*
 * Checks the Dialogs front end in both of its modes. With answers queued, a request takes the next
 * one and returns without waiting for a user; with none queued, a real message box runs. The queue
 * is static state shared by the tests, so init() resets it before each of them.
 */
#include "ui/dialogs.h"
#include "ui/german_translation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using festorin::ui::Dialogs;
using festorin::ui::MessageKind;

class TestDialogs : public QObject {
  Q_OBJECT
private slots:
  void init() { Dialogs::reset(); }

  void queuedAnswersAreTakenInOrderAndMessagesLogged() {
    Dialogs::pushAnswer(QMessageBox::No);
    Dialogs::pushAnswer(QString("/tmp/x.txt"));
    QCOMPARE(Dialogs::message(nullptr, MessageKind::Confirmation, "Frage", "Speichern?",
                              QMessageBox::Yes | QMessageBox::No),
             QMessageBox::No);
    QCOMPARE(Dialogs::openFileName(nullptr, "Import", "", "*.txt"), QString("/tmp/x.txt"));
    QCOMPARE(Dialogs::pendingAnswers(), 0);
    // Two requests were made but one is logged: a file name request is not counted as a message.
    QCOMPARE(Dialogs::shownMessages().size(), size_t(1));
    QCOMPARE(Dialogs::shownMessages()[0].text, QString("Speichern?"));
  }

  void wrongKindOfAnswerIsAnError() {
    Dialogs::pushAnswer(true);
    // The queued answer is a bool where a file name is wanted.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, Dialogs::openFileName(nullptr, "", "", ""));
  }

  // Without a queued answer the real box runs; its buttons speak German.
  void realBoxSpeaksGerman() {
    QVERIFY(festorin::ui::installGermanTranslation(*QCoreApplication::instance()));
    QString yesText;
    // Must be scheduled before message(), which blocks in the box's own event loop; the click on
    // No ends that loop.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      yesText = box->button(QMessageBox::Yes)->text();
      box->button(QMessageBox::No)->click();
    });
    const auto answer = Dialogs::message(nullptr, MessageKind::Confirmation, "Frage", "Wirklich?",
                                         QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(answer, QMessageBox::No);
    QCOMPARE(yesText.remove('&'), QString("Ja"));
  }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
