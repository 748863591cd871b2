#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"

#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/Controls/Spin/ASpinCtrl.h"
#include "Dialogs/OracleDialogs/OracleFormStringIds.h"
#include "Dialogs/OracleDialogs/OracleProfileFormStringIds.h"
#include "Kernel/SqlLiteral.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace OracleProfileStatements;

namespace {

constexpr int ProfileDialog = 379;
constexpr int ProfilesFolder = 195;
constexpr int ProfileImage = 71;
constexpr int LimitColumns = 3;
const QString NewLimit = QStringLiteral("default");
const QString Unlimited = QStringLiteral("Unlimited");

bool IsKeyword(const QString& text) {
    const QString lower = text.trimmed().toLower();
    return lower == QLatin1String("default") || lower == QLatin1String("unlimited");
}

std::optional<Limit> LimitNamed(const QString& keyword) {
    for (int index = 0; index < LimitCount; ++index) {
        if (Keyword(Limit(index)) == keyword) {
            return Limit(index);
        }
    }
    return std::nullopt;
}

} // namespace

QString AOracleProfileDlg::LimitsQuery(const QString& profile) {
    return QStringLiteral(
               "SELECT resource_name,        decode(resource_type,'KERNEL',0,'PASSWORD',1,2)        "
               "resource_type,        limit from sys.dba_profiles where profile = %1")
        .arg(SqlLiteral::quoted(profile));
}

AOracleProfileDlg::AOracleProfileDlg()
    : AOracleDirectSaveForm(ProfileDialog, StringId::OracleProfileTitle, ProfilesFolder) {
    SetWindowStyle(1, 0, 0);
    auto* grid = new QGridLayout(GetFormPage());
    AOracleIconListBox* profile = AddNameBox(Profile);
    grid->addWidget(new QLabel(QStringLiteral("Profile")), 0, 0);
    grid->addWidget(profile, 0, 1, 1, 7);
    auto* settings = new QGroupBox(QStringLiteral("Settings"));
    auto* limits = new QGridLayout(settings);
    for (int index = 0; index < LimitCount; ++index) {
        const auto limit = Limit(index);
        auto* box = SetControlId(new QComboBox, BoxOf(limit));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItem(Unlimited);
        auto* spin = SetControlId(new ASpinCtrl, SpinOf(limit));
        spin->SetUnbounded(true);
        spin->SetStepFilter([box](int, int delta) {
            // The step counts from what the box holds now, typed or not.
            box->setEditText(Stepped(box->currentText(), delta));
            return true;
        });
        // The kernel limits on the left, the password limits on the right.
        const bool password = IsPasswordLimit(limit);
        const int row = password ? index - PasswordLifeTime : index;
        const int column = password ? 4 : 0;
        limits->addWidget(new QLabel(Label(limit) + QLatin1Char(':')), row, column);
        limits->addWidget(box, row, column + 1);
        limits->addWidget(spin, row, column + 2);
        if (limit == PrivateSga) {
            limits->addWidget(new QLabel(QStringLiteral("K")), row, column + 3);
        }
    }
    auto* verification = new QGroupBox(QStringLiteral("Password verification"));
    auto* verifyGrid = new QGridLayout(verification);
    verifyGrid->addWidget(SetControlId(new ACheckBox(QStringLiteral("default")), VerifyDefault), 0, 0, 1, 2);
    verifyGrid->addWidget(new QLabel(QStringLiteral("Function:")), 1, 0);
    verifyGrid->addWidget(SetControlId(new QLineEdit, VerifyFunction), 1, 1);
    limits->addWidget(verification, PasswordGraceTime - PasswordLifeTime + 1, 4, 3, 4);
    grid->addWidget(settings, 1, 0, 1, 8);
    grid->setRowStretch(2, 1);

    const Limit pair[] = {PasswordReuseTime, PasswordReuseMax};
    for (Limit limit : pair) {
        auto* box = qobject_cast<QComboBox*>(GetDlgItem(BoxOf(limit)));
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, limit] { OnReuseEdited(limit); });
        connect(box, &QComboBox::activated, this, [this, limit] {
            EnableControl(BoxOf(limit == PasswordReuseTime ? PasswordReuseMax : PasswordReuseTime), true);
        });
    }
    connect(profile, &QComboBox::activated, this, [this] { RunLoad(LoadChosenProfile()); });
}

void AOracleProfileDlg::DoDataExchange(bool toScreen) {
    for (int index = 0; index < LimitCount; ++index) {
        QString& field = m_values.limits[std::size_t(index)];
        if (toScreen) {
            SetControlText(BoxOf(Limit(index)), field);
        } else {
            field = GetControlText(BoxOf(Limit(index))).trimmed();
        }
    }
    if (toScreen) {
        SetCheck(VerifyDefault, m_values.verifyDefault ? 1 : 0);
        SetControlText(VerifyFunction, m_values.verifyFunction);
    } else {
        m_values.verifyDefault = GetCheck(VerifyDefault) != 0;
        m_values.verifyFunction = GetControlText(VerifyFunction).trimmed();
    }
}

FormLoad<> AOracleProfileDlg::LoadForm() {
    if (co_await LoadData(IsAlterMode() != 0 ? GetObjectA() : QString()) != 0) {
        DoDataExchange(true);
    }
}

FormLoad<int> AOracleProfileDlg::LoadData(QString profile) {
    if (IsAlterMode() == 0) {
        co_await SetProfiles(std::nullopt);
        m_values.limits.fill(NewLimit);
    } else {
        EnableControl(Profile, false);
        co_await SetProfiles(profile);
        const std::optional<QList<QStringList>> rows = co_await Query(LimitsQuery(profile), LimitColumns);
        if (!rows) {
            co_return 0;
        }
        if (rows->isEmpty()) {
            ShowMessage(StringId::OracleProfileNotFound, {profile});
        }
        for (const QStringList& row : *rows) {
            if (row[0] == QLatin1String("PASSWORD_VERIFY_FUNCTION")) {
                m_values.verifyDefault = row[2] == QLatin1String("DEFAULT");
                m_values.verifyFunction =
                    row[2] == QLatin1String("DEFAULT") || row[2] == QLatin1String("UNLIMITED") ? QString()
                                                                                               : row[2];
                m_loadedVerify = VerifyClause(m_values);
                continue;
            }
            if (const std::optional<Limit> limit = LimitNamed(row[0]); limit) {
                m_values.limits[*limit] = m_loadedLimits[*limit] = ShownLimit(*limit, row[2]);
            }
        }
        // Of the two reuse limits, a number in one fixes the other.
        EnableControl(BoxOf(PasswordReuseMax), IsKeyword(m_values.limits[PasswordReuseTime]));
        EnableControl(BoxOf(PasswordReuseTime), IsKeyword(m_values.limits[PasswordReuseMax]));
    }
    GetSchema().clear();
    GetObjectA() = profile;
    SetTitle();
    co_return 1;
}

FormLoad<> AOracleProfileDlg::SetProfiles(std::optional<QString> profile) {
    ResetContent(Profile);
    bool describeFailed = false;
    const std::optional<QList<QStringList>> rows =
        co_await Query(QStringLiteral("SELECT DISTINCT profile FROM sys.dba_profiles ORDER BY profile"), 1,
                       nullptr, &describeFailed);
    if (describeFailed) {
        MessageBox::information(Strings::load(StringId::OracleProfileNoRights));
        co_return;
    }
    if (!rows) {
        co_return;
    }
    QStringList names;
    names.reserve(rows->size());
    for (const QStringList& row : *rows) {
        names << row.first();
    }
    auto* box = IconBox(Profile);
    box->InsertTheItems(ProfileImage, names);
    if (profile) {
        box->SelectTheItem(*profile);
    } else {
        SetCurSel(Profile, -1);
    }
}

void AOracleProfileDlg::OnReuseEdited(Limit edited) {
    DoDataExchange(false);
    const int other = BoxOf(edited == PasswordReuseTime ? PasswordReuseMax : PasswordReuseTime);
    if (IsKeyword(m_values.limits[edited])) {
        EnableControl(other, true);
        return;
    }
    SetControlText(other, Unlimited);
    EnableControl(other, false);
}

FormLoad<> AOracleProfileDlg::LoadChosenProfile() {
    const QString profile = GetControlText(Profile);
    if (IsAlterMode() != 0 || profile.isEmpty() || GetEntries(Profile).indexOf(profile) < 0) {
        co_return;
    }
    SetAlterMode(1);
    if (co_await LoadData(profile) != 0) {
        RetitleContainer(QString(), profile);
        DoDataExchange(true);
    }
}

void AOracleProfileDlg::SaveForm(SaveDone done) {
    DoDataExchange(false);
    Form form;
    form.profile = IsAlterMode() != 0 ? GetObjectA() : GetControlText(Profile).trimmed();
    form.values = m_values;
    form.loadedLimits = m_loadedLimits;
    form.loadedVerify = m_loadedVerify;
    const bool alter = IsAlterMode() != 0;
    const Built built = alter ? Alter(form) : Create(form);
    if (built.refusal) {
        ShowMessage(built.refusal->messageId, {built.refusal->argument});
        done(false);
        return;
    }
    if (built.statement.isEmpty()) {
        ShowMessage(StringId::OracleProfileNotModified, {form.profile});
        RetitleContainer(QString(), form.profile);
        done(true);
        return;
    }
    RunSaveStatement(built.statement,
                     alter ? StringId::OracleProfileNotAltered : StringId::OracleProfileNotCreated,
                     {form.profile}, std::move(done),
                     [this, profile = form.profile, alter] { return AfterSave(profile, alter); });
}

FormLoad<> AOracleProfileDlg::AfterSave(QString profile, bool altered) {
    SetAlterMode(1);
    if (co_await LoadData(profile) != 0) {
        DoDataExchange(true);
    }
    RefreshFolder();
    ShowMessage(altered ? StringId::OracleProfileAltered : StringId::OracleProfileCreated, {profile});
    RetitleContainer(QString(), profile);
}
