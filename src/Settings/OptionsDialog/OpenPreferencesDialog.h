#pragma once

#include <memory>

class CLBTabDemoPropSheet;
class QWidget;

// The options dialog: the sheet "Preferences" with the pages "General", "Fonts and Colors" and
// "Editor", in that order.
std::unique_ptr<CLBTabDemoPropSheet> CreatePreferencesSheet(QWidget* parent);

// The main frame's "&Options" command: runs the options dialog modally.
void OpenPreferencesDialog(QWidget* parent);
