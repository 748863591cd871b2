#include "Dialogs/OracleDialogs/AOracleViewDlg.h"

#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgView.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleObjectTextStringIds.h"
#include "Dialogs/OracleDialogs/OracleViewFormStringIds.h"
#include "Frames/AViewContainer.h"
#include "Kernel/SqlLiteral.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int ViewDialog = 8612;
constexpr int ViewsFolder = 136;
constexpr int SchemaImage = 0;
constexpr int ViewImage = 13;

QString ViewsQuery(const QString& schema) {
    return QStringLiteral("SELECT view_name FROM   sys.all_views WHERE  owner = %1")
        .arg(SqlLiteral::quoted(schema));
}

QString TextQuery(const QString& schema, const QString& view) {
    return QStringLiteral("SELECT text FROM   sys.all_views WHERE  owner = %1 AND    view_name = %2")
        .arg(SqlLiteral::quoted(schema), SqlLiteral::quoted(view));
}

} // namespace

AOracleViewDlg::AOracleViewDlg() : AOracleDirectSaveForm(ViewDialog, StringId::OracleViewTitle, ViewsFolder) {
    SetWindowStyle(1, 1, 0);
    auto* grid = new QGridLayout(GetFormPage());
    auto* view = SetControlId(new AOracleIconListBox, View);
    view->setEditable(true);
    // Enter in the box must not make a typed name one of the listed views.
    view->setInsertPolicy(QComboBox::NoInsert);
    view->SetUppercase();
    const std::pair<const char*, QWidget*> boxes[] = {
        {"Schema", SetControlId(new AOracleIconListBox, Schema)},
        {"View", view},
    };
    for (int row = 0; const auto& [label, box] : boxes) {
        grid->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    connect(view, &QComboBox::activated, this, [this] { RunLoad(LoadChosenView()); });
}

QString AOracleViewDlg::ViewName() const {
    return IsAlterMode() != 0 ? const_cast<AOracleViewDlg*>(this)->GetObjectA()
                              : GetControlText(View).trimmed();
}

FormLoad<> AOracleViewDlg::LoadForm() {
    co_await LoadData(GetSchema(), IsAlterMode() != 0 ? GetObjectA() : QString());
    DoDataExchange(true);
}

FormLoad<> AOracleViewDlg::LoadData(QString schema, QString view) {
    ResetContent(Schema);
    AddEntry(Schema, schema, SchemaImage);
    SetCurSel(Schema, 0);
    EnableControl(Schema, false);
    const bool alter = IsAlterMode() != 0;
    co_await SetViews(schema, alter ? view : QString());
    EnableControl(View, !alter);
    GetSchema() = schema;
    GetObjectA() = alter ? view : QString();
    SetTitle();
}

FormLoad<> AOracleViewDlg::SetViews(QString schema, QString view) {
    ResetContent(View);
    auto* box = static_cast<AOracleIconListBox*>(GetDlgItem(View));
    if (const std::optional<QList<QStringList>> rows = co_await Query(ViewsQuery(schema), 1); rows) {
        QStringList names;
        for (const QStringList& row : *rows) {
            names << row.value(0);
        }
        box->InsertTheItems(ViewImage, names);
    }
    if (!view.isEmpty()) {
        box->SelectTheItem(view);
    } else {
        SetCurSel(View, -1);
        SetControlText(View, QString());
    }
}

FormLoad<> AOracleViewDlg::LoadChosenView() {
    const QString view = GetControlText(View);
    if (IsAlterMode() != 0 || view.isEmpty() || !GetEntries(View).contains(view) ||
        !co_await LoadQuery(view)) {
        co_return;
    }
    SetAlterMode(1);
    if (m_query != nullptr) {
        m_query->SetAlterMode(1);
    }
    co_await LoadData(GetSchema(), view);
    Retitle();
}

FormLoad<bool> AOracleViewDlg::LoadQuery(QString view) {
    if (m_query == nullptr) {
        co_return true;
    }
    if (m_query->IsTextModified() &&
        MessageBox::question(Strings::fill(Strings::load(StringId::OracleDiscardTextChanges),
                                           {GetSchema() + QLatin1Char('.') + view})) != MessageBox::IdYes) {
        SetCurSel(View, -1);
        SetControlText(View, QString());
        co_return false;
    }
    bool cut = false;
    const std::optional<QList<QStringList>> rows = co_await Query(TextQuery(GetSchema(), view), 1, &cut);
    if (!rows) {
        co_return false;
    }
    if (rows->isEmpty()) {
        ShowMessage(StringId::OracleViewNotFound, {GetSchema(), view});
        co_return false;
    }
    m_query->ReplaceText(rows->first().value(0), cut);
    if (cut) {
        ShowMessage(StringId::OracleTextCut, {});
    }
    co_return true;
}

void AOracleViewDlg::SaveForm(SaveDone done) {
    if (m_query != nullptr) {
        m_query->Save(*this, std::move(done));
    } else {
        done(false);
    }
}

bool AOracleViewDlg::HasUnsavedChanges() const {
    return AOracleDirectSaveForm::HasUnsavedChanges() || (m_query != nullptr && m_query->IsTextModified());
}

void AOracleViewDlg::SavedAs(const QString& view, SaveDone done) {
    RunLoad(ReloadSaved(view, std::move(done)));
}

FormLoad<> AOracleViewDlg::ReloadSaved(QString view, SaveDone done) {
    const bool created = IsAlterMode() == 0;
    SetAlterMode(1);
    co_await LoadData(GetSchema(), view);
    if (created) {
        RefreshFolder();
    }
    Retitle();
    done(true);
}

void AOracleViewDlg::Retitle() {
    for (AViewContainer* container :
         {GetContainer(), m_query != nullptr ? m_query->GetContainer() : nullptr}) {
        if (container != nullptr) {
            container->SetNewTitle(GetSchema(), GetObjectA());
        }
    }
}
