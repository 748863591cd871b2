#include "Profiler/AOracleWatchList.h"

#include "Tree/HandOverState.h"
#include "platform/Strings.h"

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

AOracleWatchList::AOracleWatchList() {
    m_fields.schema = Unknown();
    m_fields.object = Unknown();
    m_fields.nameSpace = QStringLiteral("0");
    m_fields.variable = Unknown();
    m_fields.type = QStringLiteral("0");
    if (auto* list = applicationList()) {
        list->AddHead(this);
    }
}

AOracleWatchList::~AOracleWatchList() {
    if (auto* list = applicationList()) {
        list->Remove(this);
    }
}
