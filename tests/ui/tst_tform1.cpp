/*
 * Checks the main window against its design: sizes and fonts, the place and visibility of its
 * controls, the panels when it is resized, the order in which key presses are handed out, and
 * staying on top. Controls are reached as public members or by object name through findChild.
 * Tests that depend on layout, visibility or focus show the window and wait for it first, because
 * Qt settles these only then.
 */
#include "ui/tform1.h"
#include "ui/tstringgridx.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using festorin::ColFirstName;
using festorin::Row;
using festorin::ui::TForm1;
using festorin::ui::TStringGridX;

namespace {

// Counts the key presses that reach a widget.
struct KeyCounter : QObject {
  int presses = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress)
      ++presses;
    // Returning false lets the event go on to the widget, so counting does not change what the key
    // does.
    return false;
  }
};

} // namespace

class TestForm1 : public QObject {
  Q_OBJECT
private slots:
  void windowAsDesigned() {
    TForm1 form;
    QCOMPARE(form.windowTitle(), QString(" Geburtstage am "));
    QCOMPARE(form.size(), QSize(639, 369));
    QCOMPARE(form.minimumSize(), QSize(500, 300));
    // QFont returns the family that was asked for, so this holds even where the font is not
    // installed and another is drawn in its place.
    QCOMPARE(form.font().family(), QString("MS Sans Serif"));
    QCOMPARE(form.font().pixelSize(), 10);
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.menuBar(), form.findChild<QMenuBar*>("MainMenu1"));
    QVERIFY(form.findChild<QMenu*>("PopupMenu1"));
    QVERIFY(form.findChild<QMenu*>("PopupMenu2"));
    const QTimer* timer = form.Timer1;
    // The timer is set up but not started; with interval 0 it would fire once, as soon as the
    // event loop is reached.
    QVERIFY(timer && !timer->isActive() && timer->interval() == 0 && timer->isSingleShot());
    QVERIFY(!form.stayOnTop());
  }

  void controlsOfTheLeftColumn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::newRow("Calendar1") << "Calendar1" << QRect(8, 8, 182, 142) << true;
    QTest::newRow("RichEdit2") << "RichEdit2" << QRect(8, 152, 180, 53) << true;
    // The three images share one rectangle and TreeView1 overlaps it, so only Image1 is shown at
    // the start.
    QTest::newRow("Image1") << "Image1" << QRect(40, 208, 145, 121) << true;
    QTest::newRow("Image2") << "Image2" << QRect(40, 208, 145, 121) << false;
    QTest::newRow("Image3") << "Image3" << QRect(40, 208, 145, 121) << false;
    QTest::newRow("TreeView1") << "TreeView1" << QRect(7, 216, 182, 98) << false;
  }

  void controlsOfTheLeftColumn() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    TForm1 form;
    form.show();
    // isVisible is true only when all parents are visible as well, so the window has to be on
    // screen before the controls are checked.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control);
    // The geometry is relative to the parent, so the expected rectangles hold only inside Panel1.
    QCOMPARE(control->parentWidget(), form.findChild<QWidget*>("Panel1"));
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(control->isVisible(), shown);
    // Controls that are not labels give a null pointer here and skip the picture check.
    if (auto* picture = qobject_cast<QLabel*>(control))
      QVERIFY(!picture->pixmap().isNull());
  }

  void treeHoldsTheFourCategoryNodes() {
    TForm1 form;
    QTreeWidget* tree = form.TreeView1;
    // Two of the four nodes are at the top: Gruppe and Privat are children of Alles, while the
    // holidays stand beside it.
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("Alles ("));
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QString("Gruppe ("));
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), QString("Privat ("));
    QCOMPARE(tree->topLevelItem(1)->text(0), QString("Feiertage ("));
    QCOMPARE(tree->indentation(), 19);
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
  }

  void rightColumnAndItsControls() {
    TForm1 form;
    // isHidden reports the control's own state, so it can be checked without showing the window.
    QVERIFY(form.RichEdit1->isHidden() && form.RichEdit1->isReadOnly());
    QCOMPARE(form.RichEdit1->font().family(), QString("Arial"));
    QCOMPARE(form.RichEdit1->font().pixelSize(), 12);
    TStringGridX* grid = form.findChild<TStringGridX*>("StringGrid1");
    QVERIFY(grid && grid->isHidden());
    QCOMPARE(grid->font().pixelSize(), 11);
    QCOMPARE(grid->rowHeight(), 22);
    QCOMPARE(grid->popupMenu(), form.PopupMenu1);
    QCOMPARE(grid->rowCount(), 2); // header and new-entry row of the window's table

    Row entry;
    entry[ColFirstName] = "Anna";
    form.entries().appendEntry(entry);
    // The grid follows the window's table without being told to refresh. The model leaves out the
    // header and counts Anna and the new-entry row, while the grid counts the header too and gets
    // 3.
    QCOMPARE(grid->model()->rowCount(), 2); // grid rows 1 and 2
    QCOMPARE(grid->rowCount(), 3);
  }

  // The left column keeps its width; the report or the table takes what is left.
  void panelsWhenShrunkToTheMinimum_data() {
    QTest::addColumn<bool>("table");
    QTest::newRow("report") << false;
    QTest::newRow("table") << true;
  }

  void panelsWhenShrunkToTheMinimum() {
    QFETCH(bool, table);
    TForm1 form;
    // The cast gives both branches the common type QWidget*, which the conditional operator needs.
    QWidget* content = table ? static_cast<QWidget*>(form.StringGrid1) : form.RichEdit1;
    content->show();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The second size is below the minimum, so the window has to stop at 500 by 300.
    for (const QSize asked : {QSize(639, 369), QSize(300, 200)}) {
      form.resize(asked);
      // The window system may apply a new size later, so the comparison is repeated until it holds
      // or times out.
      QTRY_COMPARE(form.size(), asked.expandedTo({500, 300}));
      const QWidget* client = form.centralWidget();
      QCOMPARE(form.Panel1->geometry(), QRect(0, 0, 197, client->height() - 5));
      QCOMPARE(form.Panel4->geometry(), QRect(0, client->height() - 5, client->width(), 5));
      // Panel2 takes the width that the 197 pixels of Panel1 leave: 303 at a client width of 500.
      // Panel5 takes 5 of them at the right edge, so the content gets 298.
      QCOMPARE(form.Panel2->geometry(), QRect(197, 0, client->width() - 197, client->height() - 5));
      QCOMPARE(form.Panel3->geometry(), QRect(0, 0, form.Panel2->width(), 8));
      QCOMPARE(form.Panel5->geometry(),
               QRect(form.Panel2->width() - 5, 8, 5, form.Panel2->height() - 8));
      QCOMPARE(content->geometry(),
               QRect(0, 8, form.Panel2->width() - 5, form.Panel2->height() - 8));
    }
  }

  void calendarHasTheFocusAtStart() {
    TForm1 form;
    form.show();
    // The focus widget is known only while the window is active, so being exposed is not enough
    // here.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Calendar1);
  }

  void keyPreviewSeesEveryKeyFirst() {
    TForm1 form;
    form.StringGrid1->show();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.StringGrid1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), form.StringGrid1);
    KeyCounter reached;
    // The filter sits on the grid, so it counts only the presses that get past the window's
    // preview.
    form.StringGrid1->installEventFilter(&reached);
    QList<int> previewed;
    // Accepting the key in the preview is what keeps it from the grid; other keys are only
    // recorded.
    connect(&form, &TForm1::keyPressPreview, this, [&](QKeyEvent* key) {
      previewed << key->key();
      if (key->key() == Qt::Key_Escape)
        key->accept();
    });

    QTest::keyClick(form.StringGrid1, Qt::Key_Escape);
    QCOMPARE(previewed, QList<int>{Qt::Key_Escape});
    QCOMPARE(reached.presses, 0); // taken by the window

    QTest::keyClick(form.StringGrid1, Qt::Key_F5); // the grid passes it on to its parents
    // F5 appears once in the list although the grid passes it on to its parents, so a key on its
    // way up is not previewed a second time.
    QCOMPARE(previewed, (QList<int>{Qt::Key_Escape, Qt::Key_F5}));
    QCOMPARE(reached.presses, 1);
  }

  void stayOnTopCanBeSwitchedWhileShown() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.setStayOnTop(true);
    QVERIFY(form.stayOnTop());
    // Qt hides a window when its flags are changed, so the window has to be shown again after each
    // switch.
    QVERIFY(form.isVisible());
    form.setStayOnTop(false);
    QVERIFY(!form.stayOnTop());
    QVERIFY(form.isVisible());
  }
};

QTEST_MAIN(TestForm1)
#include "tst_tform1.moc"
