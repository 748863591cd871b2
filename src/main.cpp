#include "Settings/Preferences/PreferenceTreeLoader.h"
#include "Shell/CKorvaneApp.h"
#include "platform/CoreFiles.h"
#include "platform/FreedMemory.h"
#include "platform/gui/FontConfigurationPreload.h"

// The application object runs the start-up; when it succeeds the event loop runs until the main
// window closes, and the object's destruction shuts the program down.
int main(int argc, char** argv) {
    MergeSmallBlocksAsFreed();
    RefuseCoreFilesUnlessAsked();
    // Read while the application object and the main window are made: the preference file's
    // reader (the XML module) and the font configuration.
    PreferenceTreeLoader::StartLoading();
    const FontConfigurationPreload fonts;
    CKorvaneApp app(argc, argv);
    if (!app.InitInstance()) {
        // A start that handed its command line to the running copy has done its work.
        return app.HandedOver() ? 0 : 1;
    }
    return CKorvaneApp::exec();
}
