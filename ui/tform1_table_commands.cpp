// The table's commands joined to the window: editing, the clipboard items, search, import,
// export and print.

#include "ui/table_clipboard.h"
#include "ui/table_exchange.h"
#include "ui/table_find.h"
#include "ui/table_host.h"
#include "ui/table_print.h"
#include "ui/tform1.h"

#include <QAction>

namespace festorin::ui {
namespace {

// The main window as the table's commands see it.
class MainWindowTableHost : public QObject, public TableHost {
public:
  // QObject is a base only for ownership: the window is the parent and deletes the host, so
  // window_ stays valid for as long as the host is used.
  explicit MainWindowTableHost(TForm1& window) : QObject(&window), window_(window) {}

  // Asked anew at each call, so a command sees the view that is current then.
  char viewLetter() const override { return window_.viewLetter(); }
  const DateFormat& dateFormat() const override { return window_.dateFormat(); }
  void WerteUpdate() override { window_.WerteUpdate(); }
  void ViewAnzahl() override { window_.ViewAnzahl(); }
  void SetCalDate2(int row) override { window_.SetCalDate2(row); }
  void rememberCurrentCell() override { window_.rememberCurrentCell(); }

private:
  TForm1& window_;
};

} // namespace

// Needs the actions from createMenus. It must run before a menu opens in the editing view, because
// MenuTest1Click uses clipboard_.
void TForm1::createTableCommands() {
  auto* host = new MainWindowTableHost(*this);
  clipboard_ = new TableClipboard(*StringGrid1, *host, this);
  connect(GanzeZeile1, &QAction::triggered, clipboard_, &TableClipboard::GanzeZeile1Click);
  connect(Allesmarkieren1, &QAction::triggered, clipboard_, &TableClipboard::Allesmarkieren1Click);
  for (QAction* item : {Ausschneiden1, Ausschneiden2})
    connect(item, &QAction::triggered, clipboard_, &TableClipboard::Ausschneiden1Click);
  for (QAction* item : {Kopieren1, Kopieren2})
    connect(item, &QAction::triggered, clipboard_, &TableClipboard::Kopieren1Click);
  for (QAction* item : {Alleskopieren1, Alleskopieren2})
    connect(item, &QAction::triggered, clipboard_, &TableClipboard::Alleskopieren1Click);
  for (QAction* item : {Einfgen1, Einfgen2})
    connect(item, &QAction::triggered, clipboard_, &TableClipboard::Einfgen1Click);

  // The values are matched by position. SetCalDate takes a day and SetCalDate2 a row, both int, so
  // swapping them would compile and set wrong dates. Date format and clock go in as pointers, so
  // later changes to them are seen. The last entry makes deleting in row mode a cut through the
  // clipboard.
  linkEditing({&dateFormat_, &clock_, [this] { return viewLetter(); },
               [this](int day) { SetCalDate(day); }, [this](int row) { SetCalDate2(row); },
               [this] { ViewAnzahl(); }, [this] { clipboard_->Ausschneiden1Click(); }});
  for (QAction* item : {Zeilelschen2, Zeilelschen1})
    connect(item, &QAction::triggered, this, &TForm1::ZeileDelete1Click);

  // The window as parent keeps this object alive after the local pointer is gone; the same holds
  // for find and print.
  auto* exchange = new TableExchange(*this, *StringGrid1, *host, this);
  connect(Export1, &QAction::triggered, exchange, &TableExchange::Export1Click);
  connect(Import1, &QAction::triggered, exchange, &TableExchange::Import1Click);

  auto* find = new TableFind(*this, *StringGrid1, this);
  for (QAction* item : {Suchen2, Suchen1})
    connect(item, &QAction::triggered, find, &TableFind::Suchen1Click);
  for (QAction* item : {Weitersuchen2, Weitersuchen1})
    connect(item, &QAction::triggered, find, &TableFind::Weitersuchen);

  auto* print = new TablePrint(*this, *StringGrid1, this);
  connect(Drucken1, &QAction::triggered, print, &TablePrint::Drucken1Click);
}

} // namespace festorin::ui
