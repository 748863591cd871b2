#include "Settings/OptionsDialog/OpenPreferencesDialog.h"

#include "Dialogs/Controls/CLBTabDemoPropSheet.h"
#include "Settings/OptionsDialog/APropertyPage.h"
#include "Settings/OptionsDialog/OptionsPageIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

std::unique_ptr<CLBTabDemoPropSheet> CreatePreferencesSheet(QWidget* parent) {
    auto sheet =
        std::make_unique<CLBTabDemoPropSheet>(Strings::load(StringId::PreferencesCaption), parent, 0);
    for (int templateId :
         {OptionsPage::GeneralTemplate, OptionsPage::FontsAndColorsTemplate, OptionsPage::EditorTemplate})
        sheet->AddPage(std::make_unique<APropertyPage>(templateId, 0));
    return sheet;
}

void OpenPreferencesDialog(QWidget* parent) {
    // What the user chose is the pages' business; the result is of no further use here.
    const auto sheet = CreatePreferencesSheet(parent);
    sheet->exec();
}
