#include "Shell/LanguageCommands.h"

#include "Settings/ARegKey.h"
#include "Shell/ShellStringIds.h"
#include "Shell/ToolStateFlags.h"
#include "platform/AppContext.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

bool LanguageCommands::OnCommand(int commandId) {
    if (commandId != German && commandId != English) {
        return false;
    }
    const QString language = commandId == German ? QStringLiteral("GERMAN") : QStringLiteral("ENGLISH");
    ARegKey key;
    if (key.Create(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"), KEY_WRITE) != nullptr &&
        key.SetString(QStringLiteral("Language"), language)) {
        AppContext::SetLanguage(language);
        m_flags.SetLanguage(language);
    }
    key.Close();
    // Also when the store could not be written.
    MessageBox::information(Strings::load(StringId::LanguageAfterRestart));
    return true;
}

bool LanguageCommands::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId != German && commandId != English) {
        return false;
    }
    return m_flags.UpdateCommand(commandId, state);
}
