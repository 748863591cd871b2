#pragma once

class CAcceleratorManager;

// Names the commands the user may bind keys to, in the editor's order, each with the keys it has
// now, and the key-less entry "About".
void RegisterNamedCommands(CAcceleratorManager& manager);
