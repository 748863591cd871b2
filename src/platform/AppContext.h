#pragma once

#include <QString>
#include <atomic>

class APreferences;

// What the whole program reads of the application object: the folders and language from the
// registry, the trace switch and the one preference store. The application object fills it at
// start; the headless parts read it from here.
class AppContext {
public:
    // Reads "XMLPath", "Template" and "Language" of "Software\Korvane". A missing data folder is
    // the user's data folder ($XDG_DATA_HOME/korvane), a missing language "ENGLISH".
    static void ReadRegistryValues();

    static const QString& GetXMLPath() { return xmlPath(); }
    static void SetXMLPath(const QString& folder) { xmlPath() = folder; }
    static const QString& GetTemplateDir() { return templateDir(); }
    static const QString& GetLanguage() { return language(); }
    static void SetLanguage(const QString& value) { language() = value; }
    static QString DefaultDataFolder();

    static int GetTraceMode() { return traceMode().load(); }
    static void SetTraceMode(int on) { traceMode().store(on); }

    static APreferences* GetPreferences() { return preferences().load(); }
    static void SetPreferences(APreferences* store) { preferences().store(store); }

private:
    static QString& xmlPath();
    static QString& templateDir();
    static QString& language();
    static std::atomic<int>& traceMode();
    static std::atomic<APreferences*>& preferences();
};
