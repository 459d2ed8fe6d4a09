#pragma once
// The clipboard commands of the entry table: selecting whole rows, copying, cutting and
// pasting entries as tab-separated text. The system clipboard holds Unicode text.

#include <QObject>

namespace festorin::ui {

class TableHost;
class TStringGridX;

class TableClipboard : public QObject {
  Q_OBJECT
public:
  TableClipboard(TStringGridX& grid, TableHost& host, QObject* parent = nullptr);

  // The number of complete records on the clipboard; in counting mode the table is not
  // touched, otherwise they are appended and selected.
  int Einfuegen(bool countOnly);

public slots:
  void GanzeZeile1Click();
  void Allesmarkieren1Click();
  void Kopieren1Click();
  void Alleskopieren1Click();
  void Ausschneiden1Click();
  void Einfgen1Click();

private:
  TStringGridX& grid_;
  TableHost& host_;
};

} // namespace festorin::ui
