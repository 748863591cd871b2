#include "DBUtilities/AUtil.h"
#include "DBUtilities/BrowseStatement.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Tree/HandOverState.h"
#include "platform/AppContext.h"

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
    CKorvaneApp* app = CKorvaneApp::Instance();
    if (!result.outputLine.isEmpty() && app != nullptr && app->GetMainFrame() != nullptr) {
        OutputLine line;
        line.text = result.outputLine;
        app->GetMainFrame()->ShowOutputLine(line);
    }
    if (result.errorMessageId != 0) {
        PrintErrorMessageById(result.errorMessageId);
    }
    return result.statement;
}
