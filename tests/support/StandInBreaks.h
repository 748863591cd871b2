#pragma once

#include "FakeOracleClient.h"

#include <QRegularExpression>
#include <QString>

// Whether the Oracle stand-in received a statement the pattern finds in any session, and, when
// broken, whether a break of that session followed it.
inline bool StandInReceived(const char* pattern, bool broken) {
    const QRegularExpression expression(QString::fromLatin1(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
        bool received = false;
        for (const FakeOracle::Event& event : FakeOracle::log(session)) {
            if (event.kind == FakeOracle::EventKind::Execute &&
                expression.match(QString::fromStdString(event.statement)).hasMatch()) {
                received = true;
            } else if (received && event.kind == FakeOracle::EventKind::Break) {
                return true;
            }
        }
        if (received && !broken) {
            return true;
        }
    }
    return false;
}
