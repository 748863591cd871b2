#pragma once

#include "Wizard/WizardPage.h"

#include <QString>
#include <QStringList>

struct ExecutionWizardState;
struct QueryRows;
class AConnection;
class AFuncWizardComboBox;
class QTreeView;
class WizardReadNote;

// The execution wizard's page of the values of the IN and IN/OUT arguments: one row per
// argument, sorted by name; a value typed while a row is selected belongs to that row's
// argument. A value that does not fit a number or BOOLEAN argument keeps the wizard here.
class AOracleProcWizard3 : public WizardPage {
    Q_OBJECT

public:
    static constexpr int DialogId = 323;
    static constexpr int VariableId = 1093;

    // The unit: a stand-alone one, or the package whose chosen member the state names.
    AOracleProcWizard3(ExecutionWizardState& state, AConnection* connection, const QString& owner,
                       const QString& name, QWidget* parent = nullptr);

    // Whether the read of OracleArgumentQueries::CheckArgument says the unit (packageFlag 0) or
    // any member of the package (1) has IN arguments; keeps the package flag in the state.
    bool checkArgument(const QueryRows& read, int packageFlag);
    // Lists the arguments again, read on the connection's worker, and forgets the values typed.
    // The wizard does not go on until they are in, the page showing that it waits; a failed read
    // says the server's text.
    void InitializeArguments();
    const QStringList& GetInitArray() const;

    void OnInitDialog() override;
    bool UpdateData() override;

    AFuncWizardComboBox* GetComboBox() const { return m_box; }
    // The list of the arguments under the box.
    QTreeView* GetArgumentList() const { return m_list; }

private:
    void ShowArguments(const QueryRows& rows);
    void OnSelchangeVariable(int row);
    void OnEditchangeVariable(const QString& text);
    // The argument's place in the value array.
    int ArgumentOf(int row) const;

    ExecutionWizardState& m_state;
    AConnection* m_connection;
    QString m_owner;
    QString m_name;
    AFuncWizardComboBox* m_box;
    QTreeView* m_list;
    WizardReadNote* m_note;
    // The arguments in position order, with their types.
    QStringList m_arguments;
    QStringList m_types;
    int m_selected = -1;
    // The read whose answer fills the page.
    int m_read = 0;
};
