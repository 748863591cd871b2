#include "Grid/ABrowseGridCtrl.h"

#include "DBUtilities/AUtilMessages.h"
#include "Grid/CMyGridView.h"
#include "Grid/CopiedCells.h"
#include "Grid/GridHost.h"
#include "Grid/GridStringIds.h"
#include "Kernel/ConnectionIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

// The tokens of the pasted text, line by line: lines end at LF (an empty one counts as one
// blank), tokens at tab, comma and LF; each trimmed, without LF and 0x0E.
QList<QStringList> PastedTokens(const QString& text) {
    QList<QStringList> lines;
    QStringList split = text.split(QLatin1Char('\n'));
    // The LF that ends the last line starts no line of its own.
    if (split.size() > 1 && split.back().isEmpty())
        split.removeLast();
    static const QRegularExpression separators(QStringLiteral("[\\t,\\n]"));
    for (QString line : split) {
        if (line.isEmpty())
            line = QStringLiteral(" ");
        QStringList tokens;
        for (QString token : line.split(separators)) {
            token.remove(QLatin1Char('\n'));
            token.remove(QChar(0x0E));
            tokens.append(token.trimmed());
        }
        lines.append(tokens);
    }
    return lines;
}

} // namespace

void ABrowseGridCtrl::OnEditCell(int row, int column) {
    SetEditFlag(1);
    m_oldValue = GetItemText(row, column);
}

bool ABrowseGridCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (!GetBrowser() || !index.isValid())
        return CGridCtrl::edit(index, trigger, event);
    // A cell is not edited while a statement of the view runs or writes.
    CMyGridView* view = GetView();
    if (view && (view->GetThread() || view->IsWritingRows()))
        return false;
    if (!(Model()->flags(index) & Qt::ItemIsEditable))
        return CGridCtrl::edit(index, trigger, event);
    const int wasEditing = m_editing;
    const QString wasOld = m_oldValue;
    if (state() != EditingState)
        OnEditCell(index.row() + 1, index.column());
    if (CGridCtrl::edit(index, trigger, event))
        return true;
    m_editing = wasEditing;
    m_oldValue = wasOld;
    return false;
}

void ABrowseGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    CGridCtrl::closeEditor(editor, hint);
    SetEditFlag(0);
}

void ABrowseGridCtrl::OnEndEditCell(int row, int column, const QString& text) {
    if (!GetBrowser()) {
        CGridCtrl::OnEndEditCell(row, column, text);
        return;
    }
    if (!IsValid(row, column) || row == 0) {
        SetEditFlag(0);
        SetHardEscape();
        return;
    }
    EndCellEdit(row, column, text, GetItemText(row, column));
    SetEditFlag(0);
    // The cell shows what the database took; the grid must not write the editor's text over it.
    SetHardEscape();
}

void ABrowseGridCtrl::EndCellEdit(int row, int column, const QString& newText, const QString& oldText) {
    if (newText != oldText) {
        SetItemModified(row, column, true);
        SetItemText(row, column, newText);
    }
    UpdateIt(row, column, newText, oldText);
}

void ABrowseGridCtrl::UpdateIt(int row, int column, const QString& newText, const QString& oldText) {
    CMyGridView* view = GetView();
    if (m_dbType != DbType::Oracle || !view) {
        SetItemText(row, column, oldText);
        return;
    }
    if (newText == m_oldValue)
        return;
    // The cell shows the new text until the answer says whether a table took it.
    view->UpdateOracleGrid(row, column, newText, [this, row, column, newText, oldText](bool written) {
        if (written) {
            SetItemColors(row, column, QColor(0, 0, 0), UpdatedBackground());
            SetItemText(row, column, newText);
        } else {
            SetItemText(row, column, oldText);
        }
    });
}

void ABrowseGridCtrl::keyPressEvent(QKeyEvent* event) {
    if (GetBrowser() && event->key() == Qt::Key_Delete && state() != EditingState) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy) && state() != EditingState) {
        OnEditCopy();
        event->accept();
        return;
    }
    CGridCtrl::keyPressEvent(event);
}

void ABrowseGridCtrl::OnDeleteRecords() {
    CMyGridView* view = GetView();
    if (!WritesToDatabase() || !IsEditable() || view->GetHiddenColumns() != 1)
        return;
    const QList<QPoint> cells = GetSelectedCells();
    if (cells.isEmpty())
        return;
    const int question =
        cells.size() == 1 ? GridStringId::DeleteRecordQuestion : GridStringId::DeleteRecordsQuestion;
    if (AUtilMessages().PrintQuestionMessage(Strings::load(question), 0) != MessageBox::IdYes)
        return;
    std::vector<int> rows;
    for (const QPoint& cell : cells)
        rows.push_back(cell.y());
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    clearSelection();
    view->DeleteOracleRows(rows);
}

void ABrowseGridCtrl::OnEditCopy() {
    if (state() == EditingState) {
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            editor->copy();
        return;
    }
    const QString text =
        CopiedCells(GetSelectedCells(), [this](int row, int column) { return GetItemText(row, column); });
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void ABrowseGridCtrl::OnEditPaste() {
    if (state() == EditingState) {
        if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            editor->paste();
        return;
    }
    if (!WritesToDatabase() || !IsEditable())
        return;
    const QModelIndex focus = currentIndex();
    const int startRow = focus.isValid() ? focus.row() + 1 : GetTopRow();
    // Column 0 holds the row numbers: a paste starts right of it.
    const int startColumn = focus.isValid() ? std::max(1, focus.column()) : 1;
    if (!IsValid(startRow, startColumn) || startRow == 0)
        return;
    const QList<QStringList> lines = PastedTokens(QApplication::clipboard()->text());
    for (qsizetype n = 0; n < lines.size(); ++n) {
        for (qsizetype k = 0; k < lines[n].size(); ++k) {
            const int row = startRow + int(n);
            const int column = startColumn + int(k);
            if (!IsValid(row, column))
                continue;
            const QString previous = GetItemText(row, column);
            m_oldValue = previous;
            selectionModel()->select(Model()->index(row - 1, column), QItemSelectionModel::Deselect);
            EndCellEdit(row, column, lines[n][k], previous);
        }
    }
    viewport()->update();
}
