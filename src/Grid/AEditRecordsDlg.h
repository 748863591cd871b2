#pragma once

#include "Dialogs/Controls/ADialog.h"

#include <memory>
#include <vector>

class CMyGridView;
class CPropertyItem;
class CPropertyList;
class QPushButton;

// The record dialog: one name and value row per visible column of a result row, edited in
// place. In edit mode OK writes every changed value to its cell and the database; in insert mode
// OK inserts the values as a new row and the dialog stays open when that fails, so that they can
// be corrected; while the insert waits for the server, Cancel breaks it. Tab and Shift+Tab ring through the
// rows, OK and Cancel.
class AEditRecordsDlg : public ADialog {
    Q_OBJECT
public:
    static constexpr int DialogId = 1020;
    static constexpr int PropertyListId = 1087;
    // The most rows the list takes.
    static constexpr int MaxRows = 1023;

    explicit AEditRecordsDlg(QWidget* parent = nullptr);
    ~AEditRecordsDlg() override;

    void SetGridView(CMyGridView* view) { m_view = view; }
    void SetInsertMode(int insert) { m_insertMode = insert; }
    CPropertyList* PropertyList() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    // The grid row the dialog edits (0 in insert mode) and the number of rows it shows.
    int GetRow() const { return m_row; }
    int GetRowCount() const { return int(m_items.size()); }

    // Fills the list from the grid; run before the dialog is shown.
    void OnInitDialog();
    void OnOK();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void accept() override { OnOK(); }
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    // Tab (or Shift+Tab) pressed on the watched control; true when the dialog moved the focus.
    bool MoveFocus(QObject* watched, bool backwards);
    void EditRow(int row);
    void LeaveList();

    CMyGridView* m_view = nullptr;
    int m_insertMode = 0;
    int m_row = 0;
    bool m_initialised = false;
    CPropertyList* m_list;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    std::vector<std::unique_ptr<CPropertyItem>> m_items;
};
