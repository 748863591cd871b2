#pragma once

#include "Settings/APrefDialog.h"
#include "Settings/Preferences/PreferenceLookup.h"

#include <xercesc/dom/DOMTreeWalker.hpp>

// The walk over the Dialog section that reads the options into a buffer (direction Get) or
// stores the buffer into the document (direction Put). Sections and groups are found by name in
// document order; an option element is found by the lookup that searches on from where the last
// one stopped, so the section's layout must follow the order of the walk.
void OperateDialogPreferences(xercesc::DOMTreeWalker* walker, PreferenceLookup& lookup, APrefDialog& options,
                              int direction);
