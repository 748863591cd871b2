#pragma once

class ADocTemplates;

// The object finder, opened on the work bar's selected node: its opener, and the catalog
// sessions its searches run on.
namespace ObjectFinderWindow {

void RegisterOpener(ADocTemplates& templates);

} // namespace ObjectFinderWindow
