/*
 * Ties each watch record's lifetime to the application's shared list: construction adds it at the
 * head, destruction removes it. Without an application state the record simply stays outside any
 * list.
 */
#include "Profiler/AOracleWatchList.h"

#include "Tree/HandOverState.h"
#include "platform/Strings.h"

#include <utility>

namespace {

constexpr int UnknownString = 775;

SharedList<AOracleWatchList>* applicationList() {
    HandOverState* state = HandOverState::Application();
    return state != nullptr ? &state->GetOracleWatchList() : nullptr;
}

} // namespace

QString AOracleWatchList::Unknown() {
    return Strings::load(UnknownString);
}

AOracleWatchList::Fields AOracleWatchList::Defaults() {
    return {Unknown(), Unknown(), QStringLiteral("0"), Unknown(), QStringLiteral("0")};
}

AOracleWatchList::AOracleWatchList() : AOracleWatchList(Defaults()) {}

// The fields are filled first, since other threads can reach the record once AddHead has run.
AOracleWatchList::AOracleWatchList(Fields fields) : m_fields(std::move(fields)) {
    if (auto* list = applicationList()) {
        list->AddHead(this);
    }
}

// Removal happens while the fields still exist.
AOracleWatchList::~AOracleWatchList() {
    if (auto* list = applicationList()) {
        list->Remove(this);
    }
}
