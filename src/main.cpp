#include "Settings/OptionsDialog/OpenPreferencesDialog.h"
#include "Settings/Preferences/APreferences.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "Shell/AppContext.h"
#include "Shell/CLogFile.h"
#include "platform/Language.h"
#include "platform/PrivateFile.h"
#include "platform/gui/GuiServices.h"

#include <QApplication>

#include <memory>

// Start-up: the registry values, the log, the language and the preference store, then the
// options dialog.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KorvaneSQL"));
    QApplication::setOrganizationName(QStringLiteral("korvane"));
    GuiServices::install();

    AppContext::ReadRegistryValues();
    const QString dataFolder = AppContext::GetXMLPath();
    PrivateFile::ensureFolder(dataFolder);
    auto log = std::make_unique<CLogFile>(dataFolder + QStringLiteral("/korvane.log"));
    KorvaneLogFile = log.get();
    WriteLog("CKorvaneApp::CKorvaneApp -> Korvane has been started");

    Language::install(AppContext::GetLanguage());
    InstallDefaultPreferences(dataFolder);

    int result = 1;
    {
        APreferences preferences;
        if (preferences.IsFileFound() && preferences.IsLoaded()) {
            preferences.ReadProfilesAndOptions();
            preferences.CompleteFirstStart();
            OpenPreferencesDialog(nullptr);
            result = 0;
        }
        AppContext::SetPreferences(nullptr);
    }

    WriteLog("CKorvaneApp::~CKorvaneApp -> Korvane has ended");
    KorvaneLogFile = nullptr;
    return result;
}
