#pragma once
// The in-place editor of entryView. Like the string grid it stands in for, it writes every
// change of its text into the cell at once and reports it, and reports once more when it
// closes; the main window decides what a typed text does. A column may have an edit mask.

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;

namespace festorin::ui {

class CellEditDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  using MaskOf = std::function<QString(int gridColumn, int gridRow)>;
  // After the text went into the cell at (grid column, grid row): while typing, and with
  // editorOpen false when the editor closes.
  using TextSet = std::function<void(int gridColumn, int gridRow, bool editorOpen)>;

  CellEditDelegate(MaskOf maskOf, TextSet textSet, QObject* parent = nullptr);

  bool isEditing() const { return !editor_.isNull(); }
  // Puts `text` into the open editor, as if typed but without a report.
  void setEditorText(const QString& text);
  void focusEditor();
  // Commits the open editor's text and closes it.
  void finishEditing();
  // Closes the open editor without a commit, for a cell that goes away.
  void discardEditing();

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
  // The editor stays open when the focus goes elsewhere, as the grid's does; moving the
  // cursor, Enter and Esc close it.
  bool eventFilter(QObject* object, QEvent* event) override;

private:
  void textEdited(const QString& text);

  MaskOf maskOf_;
  TextSet textSet_;
  mutable QPointer<QLineEdit> editor_;
  mutable QPersistentModelIndex index_;
};

} // namespace festorin::ui
