#include "AOracle/OracleNewUnit.h"

#include "DBUtilities/OracleStoredUnits.h"
#include "DBUtilities/StoredUnitTemplate.h"
#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"
#include "Tree/ATreeElement.h"
#include "Tree/HandOverState.h"
#include "platform/TemplateOpeners.h"

namespace {

// The Oracle colouring of the editor.
constexpr int OracleEditType = 2;

} // namespace

void OracleNewUnit::Open(ATreeElement& node, QString& text) {
    const StoredUnitTemplate::Kind* kind = StoredUnitTemplate::KindOf(node.GetType());
    const OracleStoredUnit* unit = kind != nullptr ? OracleStoredUnits::find(kind->types[0]) : nullptr;
    HandOverState* state = HandOverState::Application();
    TemplateOpeners* openers = TemplateOpeners::Application();
    if (unit == nullptr || state == nullptr || openers == nullptr) {
        return;
    }
    AOracleSourceDlg dialog;
    dialog.SetType(node.GetType());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    text = dialog.GetTextBuffer();
    state->SetElementOfView(&node, 0);
    state->SetEditType(OracleEditType);
    // The editor creates the unit: a save sends it as new.
    state->SetModifyObject(false);
    state->SetShortForContainer(QString());
    openers->OpenTemplate(unit->editor);
    // A window that did not open leaves no node behind for the next editor to take.
    state->SetElementOfView(nullptr, 0);
}
