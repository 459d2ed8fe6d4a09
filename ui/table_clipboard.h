#pragma once
// The clipboard commands of the entry table: selecting whole rows, copying, cutting and
// pasting entries as tab-separated text. The system clipboard holds Unicode text.

#include <QObject>

namespace festorin::ui {

class TableHost;
class EntryTableView;

class TableClipboard : public QObject {
  Q_OBJECT
public:
  TableClipboard(EntryTableView& grid, TableHost& host, QObject* parent = nullptr);

  // The number of complete records on the clipboard; in counting mode the table is not
  // touched, otherwise they are appended and selected.
  int pasteText(bool countOnly);

public slots:
  void selectRows();
  void selectAll();
  void copyRows();
  void copyAll();
  void cutRows();
  void paste();

private:
  EntryTableView& grid_;
  TableHost& host_;
};

} // namespace festorin::ui
