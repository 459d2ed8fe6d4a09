#pragma once
// The main window's calendar and the entry table following each other: the calendar shows the
// selected row's day and marks every month it lays out, a date chosen in it goes into the report
// or into the current row, and the commands that open the entry dialog.

#include "ui/entry_dialog.h"

#include <QObject>
#include <string>
#include <vector>

class QTextEdit;

namespace festorin {
class Clock;
class DateFormat;
class EntryTable;
struct HolidayItem;
struct Settings;
} // namespace festorin

namespace festorin::calendar {
class MonthCalendar;
}

namespace festorin::ui {

class EntryTableView;

// What the coupling needs of the main window beyond its controls.
class CouplingHost {
public:
  virtual ~CouplingHost() = default;
  // The report is shown, not the table.
  virtual bool evaluationMode() const = 0;
  virtual void showReport() = 0;
  // A complete new-entry row becomes an entry.
  virtual void promoteNewEntryRow(int row) = 0;
  // Closes an open cell editor, keeping what was typed.
  virtual void endCellEditing() = 0;
  // A window that stays on top of the others becomes a normal one.
  virtual void dropStayOnTop() = 0;
};

class CalendarCoupling : public QObject, private EntryDialogHost {
  Q_OBJECT
public:
  struct Controls {
    calendar::MonthCalendar* calendar; // calendar
    QTextEdit* holidayList;            // holidayList
    EntryTableView* grid;              // entryView
  };

  // Everything given must outlive the coupling; the entry dialog is made here, a child of
  // `window`. Connects the calendar's events and the grid's double click.
  CalendarCoupling(Controls controls, EntryTable& table, const DateFormat& format,
                   const Settings& settings, const Clock& clock, CouplingHost& host,
                   QWidget* window);

  // The calendar's date and the remembered date; never writes into the table.
  void showDateInCalendar(int date);
  // The calendar to the day of a row of entryView.
  void showRowInCalendar(int row) override;
  // The calendar lays out its month anew: Easter dates, marks and the holiday list.
  void updateCalendar() override;
  void newEntry();
  void editEntry();
  void tableDoubleClicked();
  void showEntryDialog();

  // The last date given to the calendar or accepted from it.
  int rememberedDate() const { return rememberedDate_; }
  EntryDialog* entryDialog() const { return entryDialog_; }

private:
  void calendarMonthComing(calendar::MonthCalendar* sender, int fromDate, int tillDate);
  void calendarDateChanged(calendar::MonthCalendar* sender);
  void calendarDateClicked(calendar::MonthCalendar* sender);
  void showHolidayList(const std::vector<HolidayItem>& items);
  void layOutHolidayList();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void openEntryDialog(bool newEntry);
  int currentGridRow() const;

  // EntryDialogHost
  int calendarDate() const override;
  int currentRow() const override { return currentGridRow(); }
  void setCurrentRow(int row) override;
  void setCurrentColumn(int column) override;
  void promoteNewEntryRow(int row) override { host_.promoteNewEntryRow(row); }
  void focusTable() override;

  Controls controls_;
  EntryTable& table_;
  const DateFormat& format_;
  const Settings& settings_;
  const Clock& clock_;
  CouplingHost& host_;
  EntryDialog* entryDialog_;
  int rememberedDate_ = 0;
  std::string holidayParagraph_; // the month's holiday list as one paragraph
};

} // namespace festorin::ui
