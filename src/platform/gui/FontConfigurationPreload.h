#pragma once

#include <thread>

// Loads the system's font configuration (its rules and the list of installed fonts) on a thread
// of its own while the program starts: the first text drawn needs it, and reading it takes about
// as long as reading the preferences. Qt finds it loaded when it first draws text; should it come
// first, it loads the configuration itself, which the library allows at the same time.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    // Waits for the thread, which is long done by the time the program ends.
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

private:
    std::thread m_loading;
};
