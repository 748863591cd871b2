#include "DBUtilities/AUtil.h"
#include "DBUtilities/BrowseStatement.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/HandOverState.h"
#include "platform/AppContext.h"
#include "platform/MainFrameAccess.h"
#include "platform/OutputWindow.h"

bool AUtil::BrowseListsColumns() {
    APreferences* preferences = AppContext::GetPreferences();
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    return options != nullptr && options[Option::GetAllFields] == QStringLiteral("0");
}

QString AUtil::TakeBrowseStatement(const BrowseStatement::Result& result) const {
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
