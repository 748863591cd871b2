#include "Dialogs/OracleDialogs/AOraclePathObjectDlg.h"

#include "DBUtilities/AOracleUtil.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Kernel/SqlLiteral.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int SchemaImage = 0;
constexpr int DetailColumns = 3;
enum Detail { OwnerColumn, NameColumn, PathColumn };

} // namespace

AOraclePathObjectDlg::AOraclePathObjectDlg(Kind kind)
    : AOracleDirectSaveForm(kind.dialogId, kind.titleId, kind.folderType), m_kind(std::move(kind)) {
    auto* grid = new QGridLayout(GetFormPage());
    int row = 0;
    if (m_kind.schemaBox != 0) {
        grid->addWidget(new QLabel(QStringLiteral("Schema")), row, 0);
        grid->addWidget(SetControlId(new AOracleIconListBox, m_kind.schemaBox), row++, 1);
    }
    AOracleIconListBox* name = AddNameBox(m_kind.nameBox);
    grid->addWidget(new QLabel(QString::fromLatin1(m_kind.nameLabel)), row, 0);
    grid->addWidget(name, row++, 1);
    grid->addWidget(new QLabel(QString::fromLatin1(m_kind.pathLabel)), row, 0);
    grid->addWidget(SetControlId(new QLineEdit, m_kind.pathEdit), row++, 1);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    connect(name, &QComboBox::activated, this, [this] { RunLoad(LoadChosenName()); });
}

QString AOraclePathObjectDlg::Owner() {
    return *m_kind.fixedOwner != '\0' ? QString::fromLatin1(m_kind.fixedOwner) : GetSchema();
}

FormLoad<> AOraclePathObjectDlg::LoadForm() {
    co_await LoadData(Owner(), IsAlterMode() != 0 ? GetObjectA() : QString());
}

FormLoad<int> AOraclePathObjectDlg::LoadData(QString owner, QString name) {
    const bool alter = IsAlterMode() != 0;
    const std::optional<QList<QStringList>> details = co_await Query(
        QString::fromLatin1(m_kind.detailsQuery).arg(SqlLiteral::quoted(owner), SqlLiteral::quoted(name)),
        DetailColumns);
    if (!details) {
        co_return 0;
    }
    if (m_kind.schemaBox != 0) {
        ResetContent(m_kind.schemaBox);
        if (alter) {
            if (const std::optional<QList<QStringList>> schemas =
                    co_await Query(AOracleUtil::GetSQLSchema(), 1);
                schemas) {
                for (const QStringList& schema : *schemas) {
                    AddEntry(m_kind.schemaBox, schema.first(), SchemaImage);
                }
            }
            IconBox(m_kind.schemaBox)->SelectTheItem(owner);
        } else {
            AddEntry(m_kind.schemaBox, owner, SchemaImage);
            SetCurSel(m_kind.schemaBox, 0);
        }
        EnableControl(m_kind.schemaBox, false);
    }
    EnableControl(m_kind.nameBox, !alter);
    if (alter) {
        if (details->isEmpty()) {
            GetSchema() = owner;
            ShowOutcome(m_kind.notFound, name);
        }
        SetControlText(m_kind.pathEdit, details->isEmpty() ? QString() : details->first()[PathColumn]);
        co_await SetNames(owner, name);
        m_loadedPath = GetControlText(m_kind.pathEdit);
    } else {
        co_await SetNames(owner, std::nullopt);
    }
    GetSchema() = owner;
    GetObjectA() = name;
    SetTitle();
    co_return 1;
}

FormLoad<> AOraclePathObjectDlg::SetNames(QString owner, std::optional<QString> name) {
    const bool listed = co_await FillNames(
        m_kind.nameBox, QString::fromLatin1(m_kind.namesQuery).arg(SqlLiteral::quoted(owner)), m_kind.image,
        name);
    if (listed && name && GetControlText(m_kind.nameBox) != *name) {
        // A loaded object the list does not hold still shows its name.
        SetCurSel(m_kind.nameBox, IconBox(m_kind.nameBox)->InsertTheItem(m_kind.image, *name));
    }
}

FormLoad<> AOraclePathObjectDlg::LoadChosenName() {
    const QString name = GetControlText(m_kind.nameBox);
    if (IsAlterMode() != 0 || name.isEmpty() || GetEntries(m_kind.nameBox).indexOf(name) < 0) {
        co_return;
    }
    SetAlterMode(1);
    if (co_await LoadData(Owner(), name) != 0) {
        RetitleContainer(GetSchema(), name);
    }
}

void AOraclePathObjectDlg::ShowOutcome(int messageId, const QString& name, const QStringList& more) {
    QStringList arguments;
    if (m_kind.schemaBox != 0) {
        arguments << GetSchema();
    }
    ShowMessage(messageId, arguments << name << more);
}

void AOraclePathObjectDlg::SaveForm(SaveDone done) {
    const bool alter = IsAlterMode() != 0;
    const QString owner = Owner();
    const QString name = alter ? GetObjectA() : GetControlText(m_kind.nameBox).trimmed();
    const OraclePathStatement::Built built =
        m_kind.build(owner, name, GetControlText(m_kind.pathEdit), m_loadedPath, alter);
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    if (built.statement.isEmpty()) {
        ShowOutcome(m_kind.notModified, name);
        RetitleContainer(GetSchema(), name);
        done(true);
        return;
    }
    RunStatement(built.statement, [=, this, done = std::move(done)](const RunResult& result) mutable {
        if (!result.ok()) {
            ShowOutcome(alter ? m_kind.notAltered : m_kind.notCreated, name,
                        {result.codeText, result.errorText});
            done(false);
            return;
        }
        RunLoad(AfterSave(owner, name, alter, std::move(done)));
    });
}

FormLoad<> AOraclePathObjectDlg::AfterSave(QString owner, QString name, bool altered, SaveDone done) {
    SetAlterMode(1);
    co_await LoadData(owner, name);
    RefreshFolder();
    ShowOutcome(altered ? m_kind.altered : m_kind.created, name);
    RetitleContainer(GetSchema(), name);
    done(true);
}
