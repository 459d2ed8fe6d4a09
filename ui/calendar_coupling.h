#pragma once
// The main window's calendar and the entry table following each other: the calendar shows the
// selected row's day and marks every month it lays out, a date chosen in it goes into the report
// or into the current row, and the commands that open the entry dialog.

#include "ui/tform4.h"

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
class TCalendar97;
}

namespace festorin::ui {

class TStringGridX;

// What the coupling needs of the main window beyond its controls.
class CouplingHost {
public:
  virtual ~CouplingHost() = default;
  // The report is shown, not the table.
  virtual bool evaluationMode() const = 0;
  virtual void ViewMemo() = 0;
  // A complete new-entry row becomes an entry.
  virtual void CheckNeueZeile(int row) = 0;
  // Closes an open cell editor, keeping what was typed.
  virtual void endCellEditing() = 0;
  // A window that stays on top of the others becomes a normal one.
  virtual void dropStayOnTop() = 0;
};

class CalendarCoupling : public QObject, private EntryDialogHost {
  Q_OBJECT
public:
  struct Controls {
    calendar::TCalendar97* calendar; // Calendar1
    QTextEdit* holidayList;          // RichEdit2
    TStringGridX* grid;              // StringGrid1
  };

  // Everything given must outlive the coupling; the entry dialog is made here, a child of
  // `window`. Connects the calendar's events and the grid's double click.
  CalendarCoupling(Controls controls, EntryTable& table, const DateFormat& format,
                   const Settings& settings, const Clock& clock, CouplingHost& host,
                   QWidget* window);

  // The calendar's date and the remembered date; never writes into the table.
  void SetCalDate(int date);
  // The calendar to the day of a row of StringGrid1.
  void SetCalDate2(int row) override;
  // The calendar lays out its month anew: Easter dates, marks and the holiday list.
  void CalUpdate() override;
  void NeuerWertClick();
  void WertBearbeitenClick();
  void StringGrid1DblClick();
  void Form4Anzeigen();

  // The last date given to the calendar or accepted from it.
  int rememberedDate() const { return rememberedDate_; }
  TForm4* Form4() const { return form4_; }

private:
  void Calendar1BeforeNewMonth(calendar::TCalendar97* sender, int fromDate, int tillDate);
  void Calendar1OnChange(calendar::TCalendar97* sender);
  void Calendar1DateClick(calendar::TCalendar97* sender);
  void showHolidayList(const std::vector<HolidayItem>& items);
  void layOutHolidayList();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void openForm4(bool newEntry);
  int currentGridRow() const;

  // EntryDialogHost
  int calendarDate() const override;
  int currentRow() const override { return currentGridRow(); }
  void setCurrentRow(int row) override;
  void setCurrentColumn(int column) override;
  void CheckNeueZeile(int row) override { host_.CheckNeueZeile(row); }
  void focusTable() override;

  Controls controls_;
  EntryTable& table_;
  const DateFormat& format_;
  const Settings& settings_;
  const Clock& clock_;
  CouplingHost& host_;
  TForm4* form4_;
  int rememberedDate_ = 0;
  std::string holidayParagraph_; // the month's holiday list as one paragraph
};

} // namespace festorin::ui
