#pragma once

#include <QComboBox>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <vector>

class CComboBoxEdit;
class QStandardItemModel;
class QTreeView;

// A combo box whose rows have several text columns. The dropped list shows them side by side
// with grid lines and, when titles are set, a header. Each row's item string is the text of the
// value column, while the edit field shows the text of the display column: the user reads a
// readable text and the program reads back the value (see CComboBoxEdit). The box's own item
// text is the display text; the item string is kept beside the columns.
class CMultiColumnComboBox : public QComboBox {
    Q_OBJECT

public:
    enum Style { Simple = 1, DropDown = 2, DropDownList = 3 };
    enum Alignment { Left = 0, Centered = 1, Right = 2 };

    explicit CMultiColumnComboBox(Style style = DropDown, QWidget* parent = nullptr);
    ~CMultiColumnComboBox() override;

    // First of all: the number of columns (at least 2), the value and the display column. Every
    // column gets the box's width less 4, left-aligned.
    void FormatComboBox(int columns, int valueColumn, int displayColumn);
    // One width per column; 0 hides a column. The dropped list is as wide as the total.
    void SetColumnWidth(std::initializer_list<int> widths);
    void SetColumnAlignStyle(std::initializer_list<int> alignments);
    // Titles shown in a header above the dropped list.
    void SetColumnTitle(std::initializer_list<QString> titles);
    // Keeps the rows in the order of their item strings (the value texts).
    void SetSorted(bool sorted) { m_sorted = sorted; }

    // One text per column; answers the row's position.
    int AddRow(const QStringList& texts);
    // New texts of every column; the item string stays. 1 for a row that exists.
    int ReplaceRow(int row, const QStringList& texts);
    void DeleteString(int row);
    void ResetContent();
    // The column's text of the selected row; nothing without a selection or such a column.
    virtual std::optional<QString> GetCurColumnItem(int column) const;

    int GetTotalWidth() const { return m_totalWidth; }
    int GetColumnCount() const { return m_columns; }
    // The display text of the first row whose value text is exactly the value.
    std::optional<QString> DisplayTextOf(const QString& value) const;
    // The value text of the first row whose display text is the text, ignoring case.
    std::optional<QString> ValueTextOf(const QString& shown) const;
    QString ColumnText(int row, int column) const;
    // The row's item string: the value text it was added with.
    QString ItemString(int row) const;

    // The window text: the value behind what the edit shows, or the typed text.
    QString GetWindowText() const;
    // Shows the display text of the row with that value (empty when none has it).
    void SetWindowText(const QString& value);

    void showPopup() override;
    void hidePopup() override;

private:
    void applyWidths();

    QStandardItemModel* m_model;
    QTreeView* m_list;
    CComboBoxEdit* m_edit = nullptr;
    Style m_style;
    int m_columns = 0;
    int m_valueColumn = 0;
    int m_displayColumn = 0;
    std::vector<int> m_widths;
    std::vector<int> m_alignments;
    int m_totalWidth = 0;
    bool m_titled = false;
    bool m_sorted = false;
};
