#pragma once

#include <memory>

class PreferenceTree;

// Opens the XML module (libkorvane_xml, beside the program or in lib/korvane of an
// installation) and makes the preference store's trees. The program's start has it opened on a
// thread of its own while the application object and the main window are made; the store's
// first tree waits for that thread. Without a start, the first tree opens the module itself.
namespace PreferenceTreeLoader {

// Starts opening the module and making the first tree on a thread; once per process.
void StartLoading();
// The started tree, or a new one; a tree that reports no ready library when the module
// cannot be opened.
std::unique_ptr<PreferenceTree> Take();

} // namespace PreferenceTreeLoader
