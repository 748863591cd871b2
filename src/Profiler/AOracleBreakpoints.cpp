#include "Profiler/AOracleBreakpoints.h"

#include "Tree/HandOverState.h"

#include <utility>

namespace {

SharedList<AOracleBreakpoints>* applicationList() {
    HandOverState* state = HandOverState::Application();
    return state != nullptr ? &state->GetOracleBreakpoints() : nullptr;
}

} // namespace

AOracleBreakpoints::AOracleBreakpoints() {
    if (auto* list = applicationList()) {
        list->AddHead(this);
    }
}

AOracleBreakpoints::AOracleBreakpoints(Fields fields) : m_fields(std::move(fields)) {
    if (auto* list = applicationList()) {
        list->AddHead(this);
    }
}

AOracleBreakpoints::~AOracleBreakpoints() {
    if (auto* list = applicationList()) {
        list->Remove(this);
    }
}

void AOracleBreakpoints::SetVariable(QObject* view, const QString& schema, const QString& object,
                                     const QString& nameSpace, const QString& line, const QString& breakpoint,
                                     int type, int status) {
    m_fields.view = view;
    m_fields.schema = schema;
    m_fields.object = object;
    m_fields.nameSpace = nameSpace;
    m_fields.line = line;
    m_fields.breakpoint = breakpoint;
    m_fields.type = type;
    m_fields.status = status;
}

void AOracleBreakpoints::SetBreakpoint(int number) {
    m_fields.breakpoint = QString::number(number);
    m_fields.status = number != 0 ? 1 : 0;
}

bool AOracleBreakpoints::Is(const QString& schema, const QString& object, const QString& nameSpace,
                            const QString& line) const {
    return m_fields.schema == schema && m_fields.object == object && m_fields.nameSpace == nameSpace &&
           m_fields.line == line;
}
