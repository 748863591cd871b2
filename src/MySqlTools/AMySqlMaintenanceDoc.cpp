#include "MySqlTools/AMySqlMaintenanceDoc.h"

#include "Editor/CSampleView.h"
#include "Frames/ADocument.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"

using MySqlCatalog::Maintenance;

namespace {

QString TextOf(const QString* text) {
    return text != nullptr ? *text : QString();
}

} // namespace

AMySqlMaintenanceDoc::AMySqlMaintenanceDoc(Maintenance kind, QObject* parent)
    : CSampleDoc(parent), m_kind(kind) {}

bool AMySqlMaintenanceDoc::OnNewDocument() {
    if (!ADocument::OnNewDocument()) {
        return false;
    }
    GetTextBuffer().InitNew();
    HandOverState* state = HandOverState::Application();
    if (state != nullptr) {
        state->SetElementOfView(nullptr, 0);
    }
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* table = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    const bool hasMode = m_kind == Maintenance::Check || m_kind == Maintenance::Repair;
    const int mode = hasMode && state != nullptr ? state->GetMySqlMode() : 0;
    const QString database = table != nullptr ? TextOf(table->GetSchema()) : QString();
    const QString name = table != nullptr ? TextOf(table->GetObjectA()) : QString();
    SetTitle(MySqlCatalog::MaintenanceTitle(m_kind, database, name, mode));
    if (state != nullptr && !name.isEmpty()) {
        // The window's tab names the table, as a browse window of it does; the node alone gives
        // the grid's pane the database and no object.
        state->SetShortForContainer(database.isEmpty() ? name : database + u'.' + name);
    }
    return true;
}

AMySqlOptimizeTableDoc::AMySqlOptimizeTableDoc(QObject* parent)
    : AMySqlMaintenanceDoc(Maintenance::Optimize, parent) {}

AMySqlCheckTableDoc::AMySqlCheckTableDoc(QObject* parent)
    : AMySqlMaintenanceDoc(Maintenance::Check, parent) {}

AMySqlAnalyzeTableDoc::AMySqlAnalyzeTableDoc(QObject* parent)
    : AMySqlMaintenanceDoc(Maintenance::Analyze, parent) {}

AMySqlRepairTableDoc::AMySqlRepairTableDoc(QObject* parent)
    : AMySqlMaintenanceDoc(Maintenance::Repair, parent) {}
