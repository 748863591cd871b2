#include "Dialogs/Login/ALoginDlg.h"

#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Login/AConnectionFolderDlg.h"
#include "Dialogs/Login/ConnectionFolderChoice.h"
#include "Kernel/AConnection.h"
#include "Kernel/KernelTrace.h"
#include "Settings/Preferences/APreferences.h"
#include "platform/AppContext.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int OkId = 1;
constexpr int CancelId = 2;

QString text(const char* source) {
    return QCoreApplication::translate("ALoginDlg", source);
}

QString textOf(const QWidget* field) {
    if (auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    return {};
}

void setTextOf(QWidget* field, const QString& value) {
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(field))
        combo->setEditText(value);
}

QWidget* makeField(const LoginField& field, QWidget* parent) {
    if (field.kind == LoginField::Kind::ComboEdit) {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::InsertAlphabetically);
        return combo;
    }
    auto* edit = new QLineEdit(parent);
    if (field.kind == LoginField::Kind::Password)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

void name(QWidget* widget, int id) {
    widget->setObjectName(QString::number(id));
}

} // namespace

ALoginDlg::ALoginDlg(const LoginSystem& system, QWidget* parent)
    : QDialog(parent), m_system(system), m_texts(system.fields.size()) {
    setWindowTitle(text(system.caption));
    setObjectName(QString::number(system.dialogId));
    Trace(system.traceClass, QStringLiteral("Constructor has been called"));
    BuildControls();
    InitializeListbox();
}

ALoginDlg::~ALoginDlg() {
    Trace(m_system.traceClass, QStringLiteral("Destructor has been called"));
}

void ALoginDlg::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* profileGroup = new QGroupBox(text("Connection Profile"), this);
    auto* profileRow = new QHBoxLayout(profileGroup);
    m_profiles = new AOracleIconListBox(profileGroup);
    name(m_profiles, m_system.listId);
    profileRow->addWidget(m_profiles, 1);
    m_folder = new QToolButton(profileGroup);
    name(m_folder, m_system.folderId);
    m_folder->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
    m_folder->setToolTip(QStringLiteral("mappe"));
    profileRow->addWidget(m_folder);
    layout->addWidget(profileGroup);

    QFormLayout* form = nullptr;
    const char* currentGroup = "";
    for (const LoginField& field : m_system.fields) {
        if (!form || field.group != currentGroup) {
            currentGroup = field.group;
            form = new QFormLayout;
            if (field.group) {
                auto* group = new QGroupBox(text(field.group), this);
                group->setLayout(form);
                layout->addWidget(group);
            } else {
                layout->addLayout(form);
            }
        }
        QWidget* widget = makeField(field, this);
        name(widget, field.id);
        form->addRow(text(field.label), widget);
        m_fields.push_back(widget);
    }

    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(text(m_system.okText), this);
    name(m_ok, OkId);
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(text("&Cancel"), this);
    name(cancel, CancelId);
    m_delete = new QPushButton(text("&Delete"), this);
    name(m_delete, m_system.deleteId);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_delete);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &ALoginDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &ALoginDlg::OnCancel);
    connect(m_delete, &QPushButton::clicked, this, &ALoginDlg::OnDelete);
    connect(m_folder, &QToolButton::clicked, this, &ALoginDlg::OnMappe);
    connect(m_profiles, &QComboBox::currentIndexChanged, this, &ALoginDlg::OnSelchangeConnectprofile);
}

QWidget* ALoginDlg::GetControl(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

QWidget* ALoginDlg::FieldWidget(int field) const {
    return m_fields[std::size_t(field)];
}

QString ALoginDlg::FieldText(int id) const {
    return textOf(GetControl(id));
}

void ALoginDlg::SetFieldText(int id, const QString& value) {
    setTextOf(GetControl(id), value);
}

void ALoginDlg::Trace(const char* operation, const QString& line) const {
    if (m_system.traceClass)
        KernelTrace::write(QStringLiteral("%1::%2")
                               .arg(QLatin1String(m_system.traceClass), QLatin1String(operation))
                               .toLatin1()
                               .constData(),
                           line);
}

void ALoginDlg::InitializeListbox() {
    const QSignalBlocker blocker(m_profiles);
    m_profiles->clear();
    if (const APreferences* store = AppContext::GetPreferences()) {
        const int last = m_system.lastProfileIndex(*store);
        for (int index = 0; index <= last; ++index) {
            const int item = m_profiles->InsertTheItem(m_system.listImage, m_system.itemText(*store, index));
            m_profiles->setItemData(item, index);
        }
    }
    m_profiles->setCurrentIndex(m_profiles->count() > 0 ? 0 : -1);
    SetHoleDialog();
}

void ALoginDlg::SetHoleDialog() {
    const APreferences* store = AppContext::GetPreferences();
    const QVariant profile = m_profiles->currentData();
    const bool chosen = store && profile.isValid();
    // A password typed for one profile is never sent to another one.
    setTextOf(FieldWidget(m_system.passwordField), QString());
    if (!chosen) {
        for (QWidget* field : m_fields)
            setTextOf(field, QString());
    } else {
        const std::vector<QString> stored = m_system.profileTexts(*store, profile.toInt());
        for (std::size_t field = 0; field < m_fields.size(); ++field) {
            if (int(field) != m_system.passwordField)
                setTextOf(m_fields[field], stored[field]);
        }
    }
    m_delete->setEnabled(chosen);
    m_folder->setEnabled(chosen);
    const bool userKnown = chosen && !textOf(FieldWidget(m_system.userField)).isEmpty();
    FieldWidget(userKnown ? m_system.passwordField : m_system.userField)->setFocus();
}

void ALoginDlg::OnSelchangeConnectprofile() {
    SetHoleDialog();
}

void ALoginDlg::OnDelete() {
    APreferences* store = AppContext::GetPreferences();
    const QVariant profile = m_profiles->currentData();
    if (store && profile.isValid())
        m_system.dropProfile(*store, profile.toInt());
    InitializeListbox();
}

void ALoginDlg::OnMappe() {
    if (AConnectionFolderDlg::ShowFolder(m_system.folderPage))
        OnOK();
}

void ALoginDlg::OnOK() {
    Trace(m_system.traceClass, QStringLiteral("OK Button pressed"));
    if (SetConnection())
        QDialog::accept();
    else
        setFocus();
}

void ALoginDlg::OnCancel() {
    m_connected = 0;
    m_connection.reset();
    QDialog::reject();
}

std::vector<QString> ALoginDlg::ReadFields() const {
    std::vector<QString> texts;
    for (QWidget* field : m_fields)
        texts.push_back(textOf(field));
    return texts;
}

bool ALoginDlg::PortIsValid(const QString& port) const {
    if (port.isEmpty())
        return true;
    bool isNumber = false;
    const int number = port.toInt(&isNumber);
    return isNumber && number >= 1 && number <= 65535;
}

bool ALoginDlg::SetConnection() {
    Trace("SetConnection", QStringLiteral("Try to set the connection into internal structures"));
    WaitCursor wait;
    const int page = ConnectionFolderChoice::GetPage();
    const int entry = ConnectionFolderChoice::GetEntry();
    APreferences* store = AppContext::GetPreferences();
    if (page >= 0 && (m_system.refusedPages & (1 << page))) {
        // The choice is cleared here, so the next OK reads the fields.
        ConnectionFolderChoice::Reset();
        m_connected = 0;
        return false;
    }
    if (page == m_system.folderPage && entry >= 0 && store && entry <= m_system.lastProfileIndex(*store)) {
        m_texts = m_system.profileTexts(*store, entry);
        QStringList shown;
        for (std::size_t field = 0; field < m_texts.size(); ++field) {
            if (int(field) != m_system.passwordField)
                shown << m_texts[field];
        }
        Trace("SetConnection", QLatin1String(m_system.folderTrace) + u' ' + shown.join(u' '));
    } else {
        m_texts = ReadFields();
    }
    ConnectionFolderChoice::Reset();

    if (m_system.portField >= 0 && !PortIsValid(m_texts[std::size_t(m_system.portField)])) {
        MessageBox::error(Strings::fill(Strings::load(StringId::PortNotANumber),
                                        {m_texts[std::size_t(m_system.portField)]}));
        m_connected = 0;
        return false;
    }
    Trace("SetConnection", QStringLiteral("Allocate space for connection"));
    m_connection = m_system.createConnection();
    if (!m_system.connect(*m_connection, m_texts)) {
        Trace("SetConnection", QStringLiteral("ERROR while connecting"));
        m_connection->display_error();
        m_connection.reset();
        m_connected = 0;
        return false;
    }
    Trace("SetConnection", QStringLiteral("OK now connected"));
    m_connected = 1;
    if (store)
        m_system.storeProfile(*store, m_texts);
    return true;
}

std::unique_ptr<AConnection> ALoginDlg::TakeAnyConnection() {
    return std::move(m_connection);
}
