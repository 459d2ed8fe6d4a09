#pragma once
// A main window whose table shows a category view, with a host that records the refreshes
// the table commands ask for, for the tests of those commands.

#include "core/category_filter.h"
#include "tests/core/test_date_format.h"
#include "tests/ui/find_widget.h"
#include "ui/entry_table_view.h"
#include "ui/main_window.h"
#include "ui/table_host.h"

#include <vector>

namespace festorin::test {

struct RecordingHost : ui::TableHost {
  CategoryView view = CategoryView::Group;
  GermanDates dates;
  int commits = 0;
  int counts = 0;
  int remembered = 0;
  std::vector<int> calendarRows;

  CategoryView shownView() const override { return view; }
  const DateFormat& dateFormat() const override { return dates.format; }
  DateTime now() const override { return dates.clock.now(); }
  void commitValues() override { ++commits; }
  void showCounts() override { ++counts; }
  void showRowInCalendar(int row) override { calendarRows.push_back(row); }
  void rememberCurrentCell() override { ++remembered; }
};

// The window in edit mode, its table filled and filtered for the host's view.
struct EditWindow {
  ui::MainWindow form;
  RecordingHost host;

  EditWindow() {
    widget<ui::EntryTableView>(form, "entryView")->show();
    form.show();
  }
  EntryTable& table() { return form.entries(); }
  ui::EntryTableView& grid() { return *widget<ui::EntryTableView>(form, "entryView"); }

  void show(CategoryView view, const std::vector<Row>& rows = {}) {
    for (const Row& row : rows)
      table().appendEntry(row);
    showView(view);
  }
  void showView(CategoryView view) {
    host.view = view;
    filterView(table(), view);
    grid().setCurrentCell(1, 1);
  }
  void selectRows(int top, int bottom) {
    grid().setMode(ui::EntryTableView::Mode::Row);
    grid().setCurrentCell(1, top);
    grid().setSelection({1, top, ui::EntryTableView::kColCount - 1, bottom});
  }
};

inline Row person(std::string first, std::string name, std::string internalDate,
                  std::string category = "G", std::string event = {}) {
  Row r;
  r[ColFirstName] = std::move(first);
  r[ColName] = std::move(name);
  // As shown in "dd.MM.yyyy", a year-less date without its year.
  r[ColDate] = internalDate.ends_with(".0004") ? internalDate.substr(0, 6) : internalDate;
  r[ColCategory] = std::move(category);
  r[ColEvent] = std::move(event);
  r[ColInternalDate] = std::move(internalDate);
  return r;
}

} // namespace festorin::test
