#pragma once

#include "DBUtilities/OracleTableStatements.h"
#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

#include <memory>
#include <optional>
#include <vector>

class AOracleTableGridView;

// The form of the Oracle table editor, above its column grid: the table's name, comment,
// tablespace and storage attributes. Opened on the tables folder it creates a table, on a table
// it alters it; choosing an existing table in the Table box of a new form alters that one. A save
// sends only what changed since the last load, one statement per kind of change, and writes one
// output line; a refused value sends nothing.
class AOracleTableDlg : public AOracleDirectSaveForm {
    Q_OBJECT
public:
    enum Control {
        Schema = 1224,
        Table = 1225,
        ClusterSchema = 1165,
        Cluster = 1226,
        Comment = 1011,
        Tablespace = 1227,
        BufferPool = 1230,
        PctFree = 1228,
        PctUsed = 1229,
        IniTrans = 1232,
        MaxTrans = 1234,
        InitialExtent = 1237,
        NextExtent = 1243,
        MinExtents = 1239,
        MaxExtents = 1244,
        Unlimited = 1249,
        PctIncrease = 1241,
        Freelists = 1247,
        FreelistGroups = 1250,
    };

    // The details of a table, with the owner of its cluster as the seventeenth column.
    static QString DetailsQuery(const QString& schema, const QString& table);
    // One column as the dictionary holds it now.
    static QString ColumnQuery(const QString& schema, const QString& table, const QString& column);

    AOracleTableDlg();

    void SetGridView(AOracleTableGridView* grid) { m_grid = grid; }
    AOracleTableGridView* GetGridView() const { return m_grid; }
    int GetModifyStatus() const { return IsAlterMode(); }

    // The form's fields as the builder takes them.
    OracleTableStatements::Attributes Values() const;
    const OracleTableStatements::Attributes& LoadedValues() const { return m_loaded; }

    bool OnCommand(int commandId) override;
    // Add and drop column are the grid's, whichever pane has the focus.
    bool OnUpdateCommand(int commandId, CommandState& state) override;

protected:
    FormLoad<> LoadForm() override;
    void SaveForm(SaveDone done) override;

private:
    // 1 when the form shows the table (or the defaults of a new one), 0 when it could not.
    FormLoad<int> LoadData(QString schema, QString table);
    // Fills the form for the table from its details and the reads made after them (AlterReads).
    void ShowAlter(const QString& schema, const QString& table, const QStringList& details,
                   const std::vector<std::optional<QList<QStringList>>>& rows);
    FormLoad<> LoadCreate(QString schema);
    FormLoad<> SetTables(QString schema);
    // Fills the emptied Table box with the tables read, the table selected when given.
    void ShowTables(const std::optional<QList<QStringList>>& tables, const std::optional<QString>& table);
    FormLoad<> FillSchemas(int box, QString selected);
    void ShowSchemas(int box, const std::optional<QList<QStringList>>& schemas, const QString& selected);
    void FillBufferPool(const QString& selected);
    // The fields as a load of the table details shows them.
    static OracleTableStatements::Attributes FromDetails(const QStringList& details);
    void EnableForMode();
    FormLoad<> LoadChosenTable();
    // The table the form alters now, or the typed name of a new one.
    QString TableName() const;
    // The form and grid as the builder takes them; the rows' dictionary state read for ALTER.
    FormLoad<std::optional<OracleTableStatements::Form>> ReadForm();
    FormLoad<> SaveRead(SaveDone done);
    void SaveCreate(const OracleTableStatements::Form& form, SaveDone done);
    void SaveAlter(const OracleTableStatements::Form& form, SaveDone done);
    // A save's statements on their way: each goes once the one before has answered; a create goes
    // on after a comment the server refused, an alter stops at the first refusal, whose line it
    // wrote.
    struct Sending;
    void SendCreate(const std::shared_ptr<Sending>& sending);
    void SendAlter(const std::shared_ptr<Sending>& sending);
    // After a save: the form and the grid from the dictionary, the folder, the title.
    FormLoad<> ReloadAfterSave(QString table);
    // Names the table in the titles of both panes: the window's tab shows the title of either.
    void Retitle(const QString& table);
    // The save's end after its statements: the reload, then the outcome line.
    FormLoad<> EndCreate(std::shared_ptr<Sending> sending);
    FormLoad<> EndAlter(std::shared_ptr<Sending> sending);
    // After a save that failed half way: the loaded copies only, so the next save sends only
    // what still differs; then the save ends unsaved.
    FormLoad<> RenewLoadedCopies(std::shared_ptr<Sending> sending);
    FormLoad<> ReloadGrid();

    AOracleTableGridView* m_grid = nullptr;
    OracleTableStatements::Attributes m_loaded;
    bool m_gridFilled = false;
};
