#pragma once

#include "DBUtilities/OracleClusterStatements.h"
#include "Frames/AFormView.h"
#include "Tree/FormLoad.h"

#include <optional>

class AOracleClusterGridView;
class ATabFrm;

// The form of the Oracle cluster editor, the first tab of its window; the second tab holds the
// grid of its key columns, the third the statement a save would run. Opened on a clusters folder
// it creates an index or hash cluster, on a cluster it alters its physical attributes, parallel
// and cache options; picking an existing cluster in the Cluster box alters that one. The dialog
// controller loads the controls from the dictionary; the statements come from the headless
// builder, with every name checked and quoted where needed and every number checked.
class AOracleClusterDlg : public AFormView {
    Q_OBJECT
public:
    enum Control {
        Schema = 1180,
        Cluster = 1181,
        Index = 281,
        SingleTable = 279,
        Tablespace = 1182,
        PctFree = 1183,
        PctUsed = 1192,
        Size = 282,
        IniTrans = 1184,
        MaxTrans = 1185,
        NoParallel = 1186,
        Degree = 1187,
        Cache = 1008,
        HashKeys = 283,
        HashExpression = 1179,
    };

    AOracleClusterDlg();

    void OnInitialUpdate() override;
    void PrepareDatas(QString* schema, QString* object) override;
    FormLoad<int> LoadNewData(QString* schema, QString* object) override;
    FormLoad<int> LoadOldData(QString* schema, QString* object) override;
    QString GetCreateString(int display) override;
    QString GetAlterString(int display) override;
    int CheckBeforeCreate() override;
    int CheckBeforeAlter() override;
    void SwitchIntoAlterMode(const QString* schema, const QString* object) override;
    void PrintSuccessMessage(int code) override;
    std::vector<std::pair<int, int>> GetHelpIDs() const override;

    // The controls and the key column grid as the builder takes them.
    OracleClusterStatements::Form Values() const;

private:
    ATabFrm* Frame() const;
    AOracleClusterGridView* Grid() const;
    // Enables the degree exactly while "No parallel" is unchecked.
    void ControlParallelEditField();
    // The hash expression of the cluster, empty when it has none or the query failed.
    FormLoad<QString> SelectHashExpression(QString schema, QString name);
    // After the cluster's own values: its hash expression and its key columns. The outcome line of
    // a save that reloads the form follows what these reads write (HeldLines).
    FormLoad<> LoadHashAndKeys(QString schema, QString name);
    struct HeldLines;
    HeldLines* m_heldLines = nullptr;
    // A refused value: its line in the output window; false. True when the values can go.
    bool Accepted(const OracleClusterStatements::Built& built);
    void ShowLine(const QString& line);
};
