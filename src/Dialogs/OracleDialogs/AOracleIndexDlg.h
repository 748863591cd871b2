#pragma once

#include "DBUtilities/OracleIndexStatements.h"
#include "Dialogs/OracleDialogs/AOracleDirectSaveForm.h"

#include <span>

class ColumnMover;

// The form of the Oracle index editor. Opened on an indexes folder it creates an index (B-tree,
// unique or bitmap, on columns of a table, or on an index cluster), on an index it alters the
// transaction and storage values Oracle lets change; picking an existing index in the Index box
// of a new form alters that one. A save sends one statement built from the controls, only what
// changed since the last load in ALTER mode, and writes one output line; a refused value sends
// nothing.
class AOracleIndexDlg : public AOracleDirectSaveForm {
    Q_OBJECT
public:
    enum Control {
        Schema = 1151,
        Table = 1150,
        Index = 1165,
        Cluster = 1153,
        TableColumns = 1087,
        IndexedColumns = 1152,
        Unique = 1090,
        NonUnique = 1091,
        Bitmap = 1092,
        Ascending = 1166,
        Descending = 1167,
        Compress = 279,
        PrefixLength = 1213,
        Tablespace = 278,
        PctFree = 1498,
        IniTrans = 1012,
        MaxTrans = 280,
        BufferPool = 1175,
        InitialExtent = 282,
        NextExtent = 283,
        MinExtents = 1161,
        MaxExtents = 1163,
        Unlimited = 1222,
        PctIncrease = 1159,
        Freelists = 1168,
        FreelistGroups = 1169,
    };

    // The details of an index, all the columns of the dictionary view the form has ever shown.
    static QString DetailsQuery(const QString& schema, const QString& index);

    AOracleIndexDlg();

    ColumnMover* GetColumnMover() const { return m_columns; }
    // The controls as the builder takes them.
    OracleIndexStatements::Form ReadForm() const;

protected:
    FormLoad<> LoadForm() override;
    void SaveForm(SaveDone done) override;

private:
    // 1 when the form shows the index (or the defaults of a new one), 0 when it could not; an
    // index that is not there leaves the form in CREATE mode.
    FormLoad<int> LoadData(QString schema, QString index);
    FormLoad<> LoadCreate(QString schema);
    FormLoad<bool> LoadAlter(QString schema, QString index, QStringList details);
    // The index, table, cluster and tablespace boxes of the schema, the index selected if given.
    FormLoad<> SetIndexes(QString schema, std::optional<QString> index);
    void FillBufferPool(const QString& selected);
    // The first column of the query's rows; none when it failed.
    static QStringList Names(const std::optional<QList<QStringList>>& rows);
    // The columns of the table.
    FormLoad<QStringList> ColumnsOfTable(QString schema, QString table);
    // The columns of the chosen table into the left list; the right one emptied.
    FormLoad<> FillLeftColumnBox();
    OracleIndexStatements::Storage StorageValues() const;
    FormLoad<> LoadChosenTable();
    void OnClusterChosen();
    FormLoad<> LoadChosenIndex();
    // After a save's statement ran: the reload, the folder of a new index, the outcome line, the
    // title.
    FormLoad<> AfterSave(OracleIndexStatements::Form form, bool created);
    // Compression and its prefix as the kind and target allow them.
    void UpdateCompression();
    void EnableForMode();
    void SaveCreate(const OracleIndexStatements::Form& form, SaveDone done);
    void SaveAlter(const OracleIndexStatements::Form& form, SaveDone done);
    void Retitle();
    // Checks the one option of the group and clears the others.
    void CheckOption(std::span<const int> group, int chosen);

    ColumnMover* m_columns;
    OracleIndexStatements::Storage m_loaded;
    bool m_loadedOnce = false;
};
