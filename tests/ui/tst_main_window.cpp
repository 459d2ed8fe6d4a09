/*
 * Checks the main window as built: sizes, fonts, control positions, tree nodes, initial focus, key
 * preview and the stay-on-top switch. Each test creates its own MainWindow and finds the children
 * by object name, so renaming a control breaks tests here even if nothing visible changes. Where
 * visibility, layout or focus counts, the window is shown first and the test waits until it is
 * exposed or active. Sizes that the window system may apply late are polled instead of read once.
 */
#include "tests/ui/find_widget.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <QtTest>

using festorin::ColFirstName;
using festorin::Row;
using festorin::test::widget;
using festorin::ui::CalendarControl;
using festorin::ui::EntryTableView;
using festorin::ui::MainWindow;

namespace {

// Counts the key presses that reach a widget.
struct KeyCounter : QObject {
  int presses = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress)
      ++presses;
    // Returning false lets the event go on to the watched widget, so counting doesn't change what
    // the widget does.
    return false;
  }
};

} // namespace

// The tests use the default constructor, so they hold for a window into which nothing has been
// loaded by the test.
class TestMainWindow : public QObject {
  Q_OBJECT
private slots:
  void windowAsDesigned() {
    MainWindow form;
    QCOMPARE(form.windowTitle(), QString(" Geburtstage am "));
    QCOMPARE(form.size(), QSize(639, 369));
    QCOMPARE(form.minimumSize(), QSize(500, 300));
    // family() returns the name that was asked for, so this holds even where the font is not
    // installed.
    QCOMPARE(form.font().family(), QString("MS Sans Serif"));
    QCOMPARE(form.font().pixelSize(), 10);
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.menuBar(), form.findChild<QMenuBar*>("mainMenu"));
    QVERIFY(form.findChild<QMenu*>("cellMenu"));
    QVERIFY(form.findChild<QMenu*>("rowMenu"));
    const QTimer* timer = widget<QTimer>(form, "postStartTimer");
    // Single shot with an interval of 0 means that once started it fires one time, as soon as the
    // event loop is reached. Construction alone must not start it.
    QVERIFY(timer && !timer->isActive() && timer->interval() == 0 && timer->isSingleShot());
    QVERIFY(!form.stayOnTop());
  }

  void controlsOfTheLeftColumn_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::newRow("calendar") << "calendar" << QRect(8, 8, 182, 142) << true;
    QTest::newRow("holidayList") << "holidayList" << QRect(8, 152, 180, 53) << true;
    // The three pictures share one rectangle, so a single one may be visible at a time. The tree
    // at y = 216 overlaps that area too and starts hidden.
    QTest::newRow("pictureButton") << "pictureButton" << QRect(40, 208, 145, 121) << true;
    QTest::newRow("editPressedPicture")
        << "editPressedPicture" << QRect(40, 208, 145, 121) << false;
    QTest::newRow("exitPressedPicture")
        << "exitPressedPicture" << QRect(40, 208, 145, 121) << false;
    QTest::newRow("categoryTree") << "categoryTree" << QRect(7, 216, 182, 98) << false;
  }

  void controlsOfTheLeftColumn() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control);
    // geometry() is relative to the parent, so the numbers mean something only if the parent is
    // the left column.
    QCOMPARE(control->parentWidget(), form.findChild<QWidget*>("leftColumn"));
    QCOMPARE(control->geometry(), geometry);
    // isVisible() is true only when the ancestors are shown as well, which is why the window is
    // shown first.
    QCOMPARE(control->isVisible(), shown);
    // Only the picture controls are QLabels; for the others the cast gives null and the check is
    // skipped.
    if (auto* picture = qobject_cast<QLabel*>(control))
      QVERIFY(!picture->pixmap().isNull());
  }

  // Two top-level nodes, the first with two children, make the four. The order matters, as the
  // nodes are fetched by index.
  void treeHoldsTheFourCategoryNodes() {
    MainWindow form;
    QTreeWidget* tree = widget<QTreeWidget>(form, "categoryTree");
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QString("Alles ("));
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(0), QString("Gruppe ("));
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), QString("Privat ("));
    QCOMPARE(tree->topLevelItem(1)->text(0), QString("Feiertage ("));
    QCOMPARE(tree->indentation(), 19);
    QCOMPARE(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
  }

  void rightColumnAndItsControls() {
    MainWindow form;
    QVERIFY(widget<QPlainTextEdit>(form, "reportView")->isHidden() &&
            widget<QPlainTextEdit>(form, "reportView")->isReadOnly());
    QCOMPARE(widget<QPlainTextEdit>(form, "reportView")->font().family(), QString("Arial"));
    QCOMPARE(widget<QPlainTextEdit>(form, "reportView")->font().pixelSize(), 12);
    EntryTableView* grid = form.findChild<EntryTableView*>("entryView");
    QVERIFY(grid && grid->isHidden());
    QCOMPARE(grid->font().pixelSize(), 11);
    QCOMPARE(grid->rowHeight(), 22);
    QCOMPARE(grid->popupMenu(), widget<QMenu>(form, "cellMenu"));
    QCOMPARE(grid->rowCount(), 2); // header and new-entry row of the window's table

    Row entry;
    entry[ColFirstName] = "Anna";
    form.entries().appendEntry(entry);
    // The model doesn't count the header: one entry and the new-entry row make 2, and the view
    // adds the header for 3. The view follows the append without being told to refresh.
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
    MainWindow form;
    // The two branches have unrelated pointer types, so one is cast to QWidget* to give the
    // conditional a common type.
    QWidget* content = table ? static_cast<QWidget*>(widget<EntryTableView>(form, "entryView"))
                             : widget<QPlainTextEdit>(form, "reportView");
    content->show();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The second request is below the minimum of 500 by 300, and expandedTo raises it to just
    // that. The first is returned unchanged.
    for (const QSize asked : {QSize(639, 369), QSize(300, 200)}) {
      form.resize(asked);
      QTRY_COMPARE(form.size(), asked.expandedTo({500, 300}));
      const QWidget* client = form.centralWidget();
      // Heights are taken from the central widget because the menu bar uses part of the window.
      // For a client 500 wide the right column gets 500 - 197 = 303 pixels, and the content in it
      // 303 - 5 = 298.
      QCOMPARE(widget<QWidget>(form, "leftColumn")->geometry(),
               QRect(0, 0, 197, client->height() - 5));
      QCOMPARE(widget<QWidget>(form, "bottomSpacer")->geometry(),
               QRect(0, client->height() - 5, client->width(), 5));
      QCOMPARE(widget<QWidget>(form, "rightColumn")->geometry(),
               QRect(197, 0, client->width() - 197, client->height() - 5));
      QCOMPARE(widget<QWidget>(form, "topSpacer")->geometry(),
               QRect(0, 0, widget<QWidget>(form, "rightColumn")->width(), 8));
      QCOMPARE(widget<QWidget>(form, "rightSpacer")->geometry(),
               QRect(widget<QWidget>(form, "rightColumn")->width() - 5, 8, 5,
                     widget<QWidget>(form, "rightColumn")->height() - 8));
      QCOMPARE(content->geometry(), QRect(0, 8, widget<QWidget>(form, "rightColumn")->width() - 5,
                                          widget<QWidget>(form, "rightColumn")->height() - 8));
    }
  }

  void calendarHasTheFocusAtStart() {
    MainWindow form;
    form.show();
    // Being exposed is not enough here: the application has a focus widget only while one of its
    // windows is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), widget<CalendarControl>(form, "calendar"));
  }

  void keyPreviewSeesEveryKeyFirst() {
    MainWindow form;
    widget<EntryTableView>(form, "entryView")->show();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    widget<EntryTableView>(form, "entryView")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), widget<EntryTableView>(form, "entryView"));
    KeyCounter reached;
    // The filter sits on the grid, so it counts only the keys that get past the window's preview.
    widget<EntryTableView>(form, "entryView")->installEventFilter(&reached);
    QList<int> previewed;
    // Accepting the event in the handler is what takes the key away from the focused widget. F5 is
    // left alone and has to arrive there.
    connect(&form, &MainWindow::keyPressPreview, this, [&](QKeyEvent* key) {
      previewed << key->key();
      if (key->key() == Qt::Key_Escape)
        key->accept();
    });

    QTest::keyClick(widget<EntryTableView>(form, "entryView"), Qt::Key_Escape);
    QCOMPARE(previewed, QList<int>{Qt::Key_Escape});
    QCOMPARE(reached.presses, 0); // taken by the window

    QTest::keyClick(widget<EntryTableView>(form, "entryView"),
                    Qt::Key_F5); // the grid passes it on to its parents
    // F5 is listed once although the grid hands it up to its parents, so the window doesn't
    // preview it a second time on the way.
    QCOMPARE(previewed, (QList<int>{Qt::Key_Escape, Qt::Key_F5}));
    QCOMPARE(reached.presses, 1);
  }

  // In Qt, changing the window flags of a shown window hides it until it is shown again. Hence the
  // visibility check after each switch.
  void stayOnTopCanBeSwitchedWhileShown() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.setStayOnTop(true);
    QVERIFY(form.stayOnTop());
    QVERIFY(form.isVisible());
    form.setStayOnTop(false);
    QVERIFY(!form.stayOnTop());
    QVERIFY(form.isVisible());
  }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
#include "ui/calendar_control.h"
