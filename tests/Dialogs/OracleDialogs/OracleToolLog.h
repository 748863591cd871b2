#pragma once

#include "FakeOracleClient.h"

#include <string>

// The first execution of the statement by the session; an empty event when there is none.
inline FakeOracle::Event firstExecution(const std::string& statement, int session = 0) {
    for (const FakeOracle::Event& event : FakeOracle::log(session))
        if (event.kind == FakeOracle::EventKind::Execute && event.statement == statement)
            return event;
    return FakeOracle::Event(FakeOracle::EventKind::Execute);
}
