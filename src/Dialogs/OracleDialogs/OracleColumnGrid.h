#pragma once

#include "Grid/CMyGridView.h"
#include "Tree/FormLoad.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class AFormView;
class AOracleConnection;

// The column grid below or beside an Oracle object form: one row per column, edited in place,
// read by the form when it saves. Column 0 shows the row's flag (a red cross for a loaded column
// flagged to drop, blank otherwise), column 1 the row's number; the other columns are the
// derived grid's. Rows loaded from the dictionary carry a mark of their own (a hidden value, so a
// sort keeps it) and a grey background; rows added afterwards are new, and dropping one removes
// it. The grid never runs a statement of its own on a session of its own: it reads the
// dictionary on the form's connection and has no browse worker. A name typed or pasted into a new
// row is upper-cased, as the forms' name boxes do, so that it names the column Oracle would make
// of it unquoted; a loaded column keeps its name as the dictionary holds it.
class OracleColumnGrid : public CMyGridView {
    Q_OBJECT
public:
    // Grid columns from 2 on: header string, width, cell kind (1 edit, 2 list of the data types,
    // 3 check box), centred.
    struct ColumnLayout {
        int headerId;
        int width;
        int kind;
        bool centred;
        // The header's tip, a string id; 0 for none.
        int toolTipId = 0;
    };
    enum CellKind { EditCell = 1, TypeListCell = 2, CheckCell = 3 };
    // Images of column 0.
    enum FlagImage { DropFlag = 0, NoFlag = 1 };
    // Hidden values: the loaded mark first, then the derived grid's.
    static constexpr int LoadedMark = 0;

    OracleColumnGrid(std::vector<ColumnLayout> columns, int hiddenValues, QWidget* parent = nullptr);

    // The form the grid belongs to, and how to ask it whether it alters an object (nonzero) or
    // creates one.
    void SetForm(AFormView* form, std::function<int()> alterMode) {
        m_form = form;
        m_alterMode = std::move(alterMode);
    }
    AFormView* GetForm() const { return m_form; }

    // The first fill for the form's mode, as a load of the form's; the result grid's own start
    // (its session, its worker) is not used.
    void OnInitialUpdate() override;
    // The same, awaited in the form's own load.
    FormLoad<> FirstFill();
    // Lays the grid out and fills it: new rows in create mode, the table's columns otherwise,
    // read as a step of the form's load.
    FormLoad<> InitTheGrid(int createMode);
    // 0 empties the grid; any other value leaves it.
    void DeInitTheGrid(int flag);

    // The grid's row count, the header row included.
    int GetLineCount() const;
    // The cell's text, empty outside the grid.
    QString GetGridItem(int row, int column) const;
    // The row's image in column 0.
    int GetRowImage(int row) const;
    bool IsLoadedRow(int row) const;
    QString GetHiddenValue(int row, int index) const;

    // Appends a new row.
    void InsertNewLine();
    // Loaded rows with a selected Name toggle their drop flag; new ones are removed; the rows are
    // numbered again. False when no Name was selected (nothing changed).
    bool OnDropColumn();
    // No rows can be added or dropped and no cell edited (a cluster's key columns once it exists).
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const { return m_readOnly; }

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // Alt with the keypad's plus and minus in the window add a row to the grid and drop the
    // selected ones (the grid's Add and Drop column commands), unless it is read-only or not made
    // yet (null).
    static void AddKeypadShortcuts(QWidget* window, std::function<OracleColumnGrid*()> grid);

protected:
    // The rows of the mode: new empty rows, or the loaded columns through AppendLoadedRows.
    virtual FormLoad<> PrepareData(int createMode) = 0;
    // A loaded row: its cells from column 2 on, and its hidden values after the loaded mark.
    struct LoadedRow {
        QStringList cells;
        QStringList hidden;
    };
    // Appends the rows in one insertion.
    void AppendLoadedRows(const QList<LoadedRow>& rows);
    // The data types of the connection.
    QStringList DataTypes() const;
    AOracleConnection* Oracle() const;

private:
    void PrepareRow(int row, bool loaded);
    // A row added or dropped, or a cell edited: the form has something to save.
    void ChangedByUser() const;
    void CapitaliseNewNames(int firstModelRow, int lastModelRow);
    void SetColumnHeader();

    std::vector<ColumnLayout> m_columns;
    AFormView* m_form = nullptr;
    std::function<int()> m_alterMode;
    int m_lineCount = 0;
    bool m_firstTime = true;
    bool m_readOnly = false;
    bool m_appendingLoaded = false;
};
