#pragma once

#include "DBUtilities/ExecutionWizardState.h"
#include "DBUtilities/OracleArgumentQueries.h"

#include <QString>
#include <QStringList>
#include <optional>

class AConnection;

// The anonymous block that calls a stored function, procedure or packaged member with the
// execution wizard's choices: one variable per argument and for the return value, the IN values
// set, the call, the OUT values printed through DBMS_OUTPUT when asked, COMMIT or ROLLBACK when
// asked, and an error handler that prints the error when output is on. It reads the unit's
// arguments from the dictionary itself, apart from making the block, so that the reads can run on
// the connection's worker. Opening the block in an editor is the caller's step.
class AOracleGenerateStub {
public:
    // The element type codes of the units it calls.
    static constexpr int Function = 105;
    static constexpr int Procedure = 118;
    static constexpr int Package = 114;
    static constexpr int PackageBody = 115;

    // The member of the package the wizard chose is called (after Init, which clears it).
    void SetPackage(int flag) { m_package = flag; }
    // For a packaged member the name is the package's; the member comes from the state.
    void Init(AConnection* connection, const QString& owner, const QString& name, int unitType,
              const ExecutionWizardState& state, int openInEditor);
    // Reads the arguments the block declares and those of the call, in that order, on the
    // calling thread; touches no window. False, with the server's text as Failure, when a read
    // failed (the call's is not sent after a failed first one).
    bool ReadArguments();
    // The block from what ReadArguments read, each line ended by a line feed; none when a read of
    // the arguments failed or a typed value does not fit its argument (Failure says which).
    std::optional<QString> GenerateSource();
    // The server's text of the failed read, or which value did not fit.
    const QString& Failure() const { return m_failure; }

    int GetOpenInEditor() const { return m_openInEditor; }

private:
    // The unit whose arguments the block takes: the stand-alone one or the package's member.
    OracleArgumentQueries::Unit ArgumentUnit() const;
    // Whether the block calls the unit (a package's only once a member is chosen).
    bool Calls() const;
    bool GetVariable();
    void InitVariable();
    void AddCall();
    void AddOutputs();
    void AddEnd();
    // The owner in front of the call unless it is the logon user.
    QString CallOwner() const;

    int m_package = 0;
    int m_openInEditor = 0;
    int m_unitType = 0;
    AConnection* m_connection = nullptr;
    QString m_owner;
    QString m_name;
    ExecutionWizardState m_state;
    int m_argumentCounter = 0;
    QStringList m_block;
    QStringList m_init;
    QStringList m_outputs;
    QString m_failure;
    // What ReadArguments read: the declarations' rows and the call's.
    bool m_read = false;
    QList<QStringList> m_declarations;
    QList<QStringList> m_callArguments;
};
