#include "ui/cell_edit_delegate.h"

#include "ui/entry_table_model.h"

#include <QEvent>
#include <QLineEdit>

namespace festorin::ui {

CellEditDelegate::CellEditDelegate(MaskOf maskOf, TextSet textSet, QObject* parent)
    : QStyledItemDelegate(parent), maskOf_(std::move(maskOf)), textSet_(std::move(textSet)) {}

void CellEditDelegate::setEditorText(const QString& text) {
  if (editor_)
    editor_->setText(text);
}

void CellEditDelegate::focusEditor() {
  if (editor_)
    editor_->setFocus();
}

void CellEditDelegate::finishEditing() {
  QWidget* editor = editor_;
  if (!editor)
    return;
  emit commitData(editor);
  emit closeEditor(editor, NoHint);
}

void CellEditDelegate::discardEditing() {
  if (QWidget* editor = editor_)
    emit closeEditor(editor, NoHint);
}

QWidget* CellEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
  if (!line)
    return nullptr;
  line->setInputMask(maskOf_(EntryTableModel::gridColumn(index), EntryTableModel::gridRow(index)));
  // The editor lives no longer than the delegate, which is its view's.
  auto* self = const_cast<CellEditDelegate*>(this);
  connect(line, &QLineEdit::textEdited, self, &CellEditDelegate::textEdited);
  editor_ = line;
  index_ = index;
  return line;
}

void CellEditDelegate::textEdited(const QString& text) {
  if (!index_.isValid())
    return;
  // The cell follows every keystroke; the model behind a view's index is the view's own.
  auto* model = const_cast<QAbstractItemModel*>(index_.model());
  model->setData(index_, text, Qt::EditRole);
  textSet_(EntryTableModel::gridColumn(index_), EntryTableModel::gridRow(index_), true);
}

void CellEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  if (!line || line->text() == text)
    return;
  // The cell changed under the editor (a category letter put right, a character the data
  // files cannot hold): show it without moving the cursor.
  const int cursor = line->cursorPosition();
  line->setText(text);
  line->setCursorPosition(cursor);
}

void CellEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  auto* line = qobject_cast<QLineEdit*>(editor);
  if (!line)
    return;
  // A commit always comes with the editor's closing.
  if (editor_ == line)
    editor_ = nullptr;
  model->setData(index, line->text(), Qt::EditRole);
  textSet_(EntryTableModel::gridColumn(index), EntryTableModel::gridRow(index), false);
}

void CellEditDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  if (editor_ == editor)
    editor_ = nullptr;
  QStyledItemDelegate::destroyEditor(editor, index);
}

bool CellEditDelegate::eventFilter(QObject* object, QEvent* event) {
  if (event->type() == QEvent::FocusOut)
    return false;
  return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace festorin::ui
