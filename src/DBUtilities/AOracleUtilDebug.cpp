#include "DBUtilities/AOracleUtil.h"
#include "Tree/HandOverState.h"
#include "platform/Strings.h"

#include <memory>

// The debugger half of the Oracle helper: the application's breakpoint and watch lists, and
// the small services the editor, the debugger windows and the compile thread share.

namespace {

SharedList<AOracleBreakpoints>* breakpoints() {
    HandOverState* state = HandOverState::Application();
    return state != nullptr ? &state->GetOracleBreakpoints() : nullptr;
}

SharedList<AOracleWatchList>* watchList() {
    HandOverState* state = HandOverState::Application();
    return state != nullptr ? &state->GetOracleWatchList() : nullptr;
}

// Deletes a record taken out of its list; its destructor finds it gone and leaves the list.
template <typename T> int deleteTaken(T* record) {
    std::unique_ptr<T> owned(record);
    return owned ? 1 : 0;
}

template <typename T> void deleteAll(SharedList<T>* list) {
    if (list == nullptr) {
        return;
    }
    for (T* record : list->TakeAll()) {
        delete record;
    }
}

template <typename T> std::optional<typename T::Fields> fieldsAt(SharedList<T>* list, int position) {
    std::optional<typename T::Fields> fields;
    if (list != nullptr) {
        list->At(position, [&](const T* record) { fields = record->GetFields(); });
    }
    return fields;
}

struct VariableError {
    int code;
    int stringId;
};

// The debugging package's own codes of a value it could not give.
constexpr VariableError VariableErrors[] = {{1, 767},  {2, 768},  {3, 769},  {4, 770},
                                            {18, 771}, {19, 772}, {32, 774}, {40, 773}};
constexpr int VariableNotFound = 760;

} // namespace

int AOracleUtil::AddBreakpoint(QObject* view, const QString& schema, const QString& object,
                               const QString& nameSpace, const QString& line, const QString& breakpoint,
                               int type, int status) {
    // The record enters the head of the list itself and belongs to it from then on.
    new AOracleBreakpoints({schema, object, line, breakpoint, nameSpace, type, status, view});
    return 1;
}

int AOracleUtil::DeleteBreakpoint(const QString& schema, const QString& object, const QString& nameSpace,
                                  const QString& line) {
    auto* list = breakpoints();
    if (list == nullptr) {
        return 0;
    }
    return deleteTaken(list->TakeFirst(
        [&](const AOracleBreakpoints* record) { return record->Is(schema, object, nameSpace, line); }));
}

int AOracleUtil::DeleteBreakpoint(int position) {
    auto* list = breakpoints();
    return list != nullptr ? deleteTaken(list->TakeAt(position)) : 0;
}

void AOracleUtil::DeleteAllBreakpoints() {
    deleteAll(breakpoints());
}

int AOracleUtil::GetInternalBreakpoint(const QString& schema, const QString& object, const QString& nameSpace,
                                       int line) {
    auto* list = breakpoints();
    if (list == nullptr) {
        return 0;
    }
    const QString lineText = QString::number(line);
    int number = 0;
    list->Find(
        [&](const AOracleBreakpoints* record) { return record->Is(schema, object, nameSpace, lineText); },
        [&](const AOracleBreakpoints* record) { number = record->GetBreakpoint().trimmed().toInt(); });
    return number;
}

std::optional<AOracleBreakpoints::Fields> AOracleUtil::SelectBreakpoint(int position) {
    return fieldsAt(breakpoints(), position);
}

int AOracleUtil::DeleteWatchList(const QString& schema, const QString& object, const QString& nameSpace,
                                 const QString& variable) {
    auto* list = watchList();
    if (list == nullptr) {
        return 0;
    }
    return deleteTaken(list->TakeFirst([&](const AOracleWatchList* record) {
        return record->GetSchema() == schema && record->GetObjectA() == object &&
               record->GetNamespace() == nameSpace && record->GetVariable() == variable;
    }));
}

int AOracleUtil::DeleteWatchList(int position) {
    auto* list = watchList();
    return list != nullptr ? deleteTaken(list->TakeAt(position)) : 0;
}

void AOracleUtil::DeleteAllWatchList() {
    deleteAll(watchList());
}

std::optional<AOracleWatchList::Fields> AOracleUtil::SelectWatchList(int position) {
    return fieldsAt(watchList(), position);
}

void AOracleUtil::SetAtWatchList(int position, AOracleWatchList* record) {
    if (auto* list = watchList()) {
        list->ReplaceAt(position, record);
    }
}

int AOracleUtil::CalculateNamespace(int elementType, QString& text) {
    switch (elementType) {
    case 105:
    case 114:
    case 118:
    case 132:
        text = QStringLiteral("1");
        return 1;
    case 115:
    case 166:
        text = QStringLiteral("2");
        return 1;
    case 130:
        text = QStringLiteral("3");
        return 1;
    default:
        return 0;
    }
}

int AOracleUtil::PrepareDebugInformation(AConnection* connection, int elementType, const QString& owner,
                                         const QString& name, bool debuggerMode, const ValidSetter& node,
                                         OutputWindow* output) const {
    if (elementType == 0 || !debuggerMode) {
        return 1;
    }
    QString nameSpace;
    if (CalculateNamespace(elementType, nameSpace) == 0) {
        return 1;
    }
    // The compile thread is a worker already: its report runs there too, as its output allows.
    if (const ServerPart compile = Compile(elementType, node, owner, name, output, true)) {
        compile(connection)();
    }
    return 1;
}

QString AOracleUtil::GetVariableErrorText(int code) {
    for (const VariableError& error : VariableErrors) {
        if (error.code == code) {
            return Strings::load(error.stringId);
        }
    }
    return Strings::load(VariableNotFound);
}
