#pragma once

#include <QString>
#include <QStringList>

// The choices of one run of the execution wizard: the execute command makes it, the pages fill
// it and the call block generator reads it, so that no wizard sees another's values.
struct ExecutionWizardState {
    // Print the OUT values through DBMS_OUTPUT (1) or ignore them (0); COMMIT or ROLLBACK after
    // the call (at most one of them 1).
    int output = 0;
    int commit = 0;
    int rollback = 0;
    int watchDog = 0;
    // The typed values of the IN and IN/OUT arguments, in the order of their positions.
    QStringList values;
    // The wizard calls a member of a package.
    int packageFlag = 0;
    // The chosen member of the package and its overload (empty when it has none).
    QString memberName;
    QString memberOverload;
};
