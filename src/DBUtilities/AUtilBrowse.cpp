#include "DBUtilities/AUtil.h"
#include "DBUtilities/BrowseStatement.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/HandOverState.h"
#include "platform/AppContext.h"
#include "platform/MainFrameAccess.h"
#include "platform/OutputWindow.h"

QString AUtil::GenerateSQLStatement(AConnection* connection, const QString* owner,
                                    const QString* table) const {
    APreferences* preferences = AppContext::GetPreferences();
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    const bool listColumns = options != nullptr && options[Option::GetAllFields] == QStringLiteral("0");
    const BrowseStatement::Result result =
        BrowseStatement::Generate(connection, owner != nullptr ? *owner : QString(),
                                  table != nullptr ? *table : QString(), listColumns);
    HandOverState* state = HandOverState::Application();
    if (result.settings && state != nullptr) {
        state->SetTypeOfDatabase(result.settings->dbType);
        state->SetEditType(result.settings->fileType);
    }
    if (OutputWindow* output = MainFrameAccess::Find<OutputWindow>();
        output != nullptr && !result.outputLine.isEmpty()) {
        output->ShowOutputLineText(result.outputLine);
    }
    if (result.errorMessageId != 0) {
        PrintErrorMessageById(result.errorMessageId);
    }
    return result.statement;
}
