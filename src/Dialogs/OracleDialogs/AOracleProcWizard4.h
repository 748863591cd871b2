#pragma once

#include "Wizard/WizardPage.h"

#include <QString>
#include <QStringList>

struct ExecutionWizardState;
struct QueryRows;
class AConnection;
class QListWidget;
class WizardReadNote;

// The execution wizard's choice of the package member to call: one entry per procedure or
// function of the package and per overload ("NAME", "NAME (2)"). A package without members
// leaves the list empty and disabled, and the wizard cannot end. The members are read on the
// connection's worker, the page showing that it waits; a failed read says the server's text.
class AOracleProcWizard4 : public WizardPage {
    Q_OBJECT

public:
    static constexpr int DialogId = 324;
    static constexpr int MemberListId = 1223;

    AOracleProcWizard4(ExecutionWizardState& state, AConnection* connection, const QString& owner,
                       const QString& package, QWidget* parent = nullptr);

    void OnInitDialog() override;
    bool IsComplete() const override;
    const QString& GetMethodName() const;

private:
    void ShowMembers(const QueryRows& rows);
    void OnSelchangeFunctionlist();

    ExecutionWizardState& m_state;
    AConnection* m_connection;
    QString m_owner;
    QString m_package;
    QListWidget* m_list;
    WizardReadNote* m_note;
};
