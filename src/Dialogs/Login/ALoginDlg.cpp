/*
 * Builds a login dialog from a LoginSystem table, fills it from stored profiles and logs on in a
 * worker while the dialog stays responsive. Fields, widgets, forms and login texts share one
 * index, the field's place in the table. OnOK calls SetConnection, which collects the texts and
 * starts ConnectOnWorker; the answer comes back to ConnectionAnswered, which stores the profile
 * and accepts, or leaves the dialog open. While m_attempt is set a logon is running: OK and the
 * folder do nothing, and Cancel abandons it.
 */
#include "Dialogs/Login/ALoginDlg.h"

#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/BitmapButton.h"
#include "Dialogs/Controls/UpperCaseValidator.h"
#include "Dialogs/Login/AConnectionFolderDlg.h"
#include "Dialogs/Login/ConnectionFolderChoice.h"
#include "Kernel/AConnection.h"
#include "Kernel/ConnectAttempt.h"
#include "Kernel/KernelTrace.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/CWorkBar.h"
#include "platform/AppContext.h"
#include "platform/MessageBox.h"
#include "platform/OutputWindow.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/gui/CaptionWidth.h"
#include "platform/gui/ProgramBitmaps.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <atomic>
#include <initializer_list>

namespace {

// Without a work bar or an output window the line is dropped.
void showOutputLine(const QString& text) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr)
        output->ShowOutputLineText(text);
}

constexpr int OkId = 1;
constexpr int CancelId = 2;
// Item data of the profile list: the index of a stored profile, or of an item that names none.
constexpr int ProfileRole = Qt::UserRole;
// An item has a value under one of the two roles, so profile 0 and extra item 0 cannot be
// confused.
constexpr int ExtraRole = Qt::UserRole + 1;
// The pace of the browse frame's busy icon.
constexpr int BusyAnimationMs = 50;

QString text(const char* source) {
    return QCoreApplication::translate("ALoginDlg", source);
}

// The number becomes the object name, by which GetControl and the radio button lookups find the
// widget again.
void name(QWidget* widget, int id) {
    widget->setObjectName(QString::number(id));
}

// Gives the text as it is stored, not as shown: a choice displayed as "TCP/IP" can return "TCP".
// Nothing checked or selected gives an empty text.
QString textOf(const LoginField& field, const QWidget* widget) {
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (field.kind == LoginField::Kind::Radio) {
        for (const LoginChoice& choice : field.choices) {
            auto* button = widget->findChild<QRadioButton*>(QString::number(choice.id));
            if (button && button->isChecked())
                return QLatin1String(choice.stored);
        }
        return {};
    }
    auto* combo = qobject_cast<const QComboBox*>(widget);
    if (!combo)
        return {};
    if (field.kind == LoginField::Kind::Choice) {
        const int index = combo->currentIndex();
        // MakeField adds the items in the order of the choices, so the combo index is also the
        // index of the choice.
        return index >= 0 ? QString::fromLatin1(field.choices[std::size_t(index)].stored) : QString();
    }
    return combo->currentText();
}

// The counterpart of textOf. A value that matches no choice checks the first radio button, clears
// the selection of a choice box, and is shown as it is in an editable combo.
void setTextOf(const LoginField& field, QWidget* widget, const QString& value) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
        return;
    }
    int chosen = -1;
    for (std::size_t index = 0; index < field.choices.size(); ++index) {
        if (value == QLatin1String(field.choices[index].stored))
            chosen = int(index);
    }
    if (field.kind == LoginField::Kind::Radio) {
        // With no match chosen is -1 and qMax makes it 0, so a radio field needs at least one
        // choice.
        const LoginChoice& choice = field.choices[std::size_t(qMax(chosen, 0))];
        if (auto* button = widget->findChild<QRadioButton*>(QString::number(choice.id)))
            button->setChecked(true);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (field.kind == LoginField::Kind::Choice)
            combo->setCurrentIndex(chosen);
        else
            combo->setEditText(value);
    }
}

} // namespace

// The texts get one empty place per field at once, so they can be indexed before the first logon.
ALoginDlg::ALoginDlg(const LoginSystem& system, QWidget* parent)
    : QDialog(parent), m_system(system), m_texts(system.fields.size()) {
    setWindowTitle(text(system.caption));
    setObjectName(QString::number(system.dialogId));
    const QString self = QLatin1String(system.traceClass);
    TraceStep(self, "Constructor", true);
    Trace(system.traceClass, QStringLiteral("Constructor has been called"));
    TraceStep(QStringLiteral("OnInitDialog"), "OnInitDialog", true);
    BuildControls();
    CaptionWidth::Fit(*this);
    // Needs the finished controls. It ends in ProfileShown, which here still runs the base
    // version; a derived class has to call its own from its constructor.
    InitializeListbox();
    TraceStep(QStringLiteral("OnInitDialog"), "OnInitDialog", false);
    TraceStep(self, "Constructor", false);
}

ALoginDlg::~ALoginDlg() {
    const QString self = u'~' + QLatin1String(m_system.traceClass);
    TraceStep(self, "Destructor", true);
    Trace(m_system.traceClass, QStringLiteral("Destructor has been called"));
    TraceStep(self, "Destructor", false);
}

void ALoginDlg::BuildControls() {
    auto* outer = new QVBoxLayout(this);
    // Everything but the buttons, so that a login on its way locks the fields as one.
    m_form = new QWidget(this);
    outer->addWidget(m_form);
    auto* layout = new QVBoxLayout(m_form);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* profileGroup = new QGroupBox(text("Connection Profile"), this);
    auto* profileRow = new QHBoxLayout(profileGroup);
    m_profiles = new AOracleIconListBox(profileGroup);
    name(m_profiles, m_system.listId);
    profileRow->addWidget(m_profiles, 1);
    m_folder = new BitmapButton(profileGroup);
    name(m_folder, m_system.folderId);
    m_folder->AutoLoad(QStringLiteral("mappe"));
    profileRow->addWidget(m_folder);
    // The layout belongs to m_form, so adding the group makes it a child of m_form although it was
    // created on the dialog; that is how disabling m_form reaches it.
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
        QWidget* widget = MakeField(field);
        name(widget, field.id);
        // A button id of 0 means a plain field; otherwise field and button share the row and the
        // derived class connects the button.
        if (field.buttonId) {
            auto* row = new QHBoxLayout;
            row->addWidget(widget, 1);
            auto* button = new QToolButton(this);
            name(button, field.buttonId);
            button->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
            row->addWidget(button);
            form->addRow(text(field.label), row);
        } else {
            form->addRow(text(field.label), widget);
        }
        // One entry per field goes into both lists, repeated forms included, so the field's index
        // fits either of them.
        m_fields.push_back(widget);
        m_forms.push_back(form);
    }

    auto* buttons = new QHBoxLayout;
    m_busyIcon = new QLabel(this);
    m_busyIcon->setObjectName(QStringLiteral("ConnectingIcon"));
    m_busyText = new QLabel(text("Connecting ..."), this);
    m_busyText->setObjectName(QStringLiteral("ConnectingText"));
    m_busy = CAnimateIcon(m_busyIcon);
    m_busy.SetImageList(ProgramBitmaps::BusyIcon, ProgramBitmaps::BusyIconPictures, 0);
    m_busyIcon->setFixedSize(ProgramBitmaps::PictureSize, ProgramBitmaps::PictureSize);
    m_busyTimer.setInterval(BusyAnimationMs);
    connect(&m_busyTimer, &QTimer::timeout, this, [this] { m_busy.ShowNextImage(); });
    // The dialog keeps room for them while they are hidden, so that showing them cuts nothing.
    for (QWidget* busy : std::initializer_list<QWidget*>{m_busyIcon, m_busyText}) {
        QSizePolicy policy = busy->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        busy->setSizePolicy(policy);
        busy->hide();
    }
    buttons->addWidget(m_busyIcon);
    buttons->addWidget(m_busyText);
    m_ok = new QPushButton(text(m_system.okText), this);
    name(m_ok, OkId);
    // Enter in a field then presses OK.
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(text("&Cancel"), this);
    name(cancel, CancelId);
    m_delete = new QPushButton(text("&Delete"), this);
    name(m_delete, m_system.deleteId);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_delete);
    outer->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &ALoginDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &ALoginDlg::OnCancel);
    connect(m_delete, &QPushButton::clicked, this, &ALoginDlg::OnDelete);
    connect(m_folder, &BitmapButton::clicked, this, &ALoginDlg::OnMappe);
    connect(m_profiles, &QComboBox::currentIndexChanged, this, &ALoginDlg::OnSelchangeConnectprofile);
}

// Edit, Password and UpperEdit leave the switch and become line edits; the other kinds return from
// their own case.
QWidget* ALoginDlg::MakeField(const LoginField& field) {
    switch (field.kind) {
    case LoginField::Kind::ComboEdit:
    case LoginField::Kind::Choice: {
        auto* combo = new QComboBox(this);
        if (field.kind == LoginField::Kind::ComboEdit) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::InsertAlphabetically);
        }
        for (const LoginChoice& choice : field.choices)
            combo->addItem(text(choice.shown));
        // The first item added to an empty combo becomes current by itself; -1 takes that back, so
        // no choice seems to have been made.
        combo->setCurrentIndex(-1);
        return combo;
    }
    case LoginField::Kind::Radio: {
        auto* box = new QWidget(this);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        for (const LoginChoice& choice : field.choices) {
            auto* button = new QRadioButton(text(choice.shown), box);
            name(button, choice.id);
            column->addWidget(button);
        }
        // An empty text checks the first button, unless a choice is stored as an empty text.
        setTextOf(field, box, QString());
        return box;
    }
    default:
        break;
    }
    auto* edit = new QLineEdit(this);
    if (field.kind == LoginField::Kind::Password)
        edit->setEchoMode(QLineEdit::Password);
    if (field.kind == LoginField::Kind::UpperEdit)
        edit->setValidator(new UpperCaseValidator(edit));
    return edit;
}

// Takes a control id, unlike FieldWidget and FormOf, which take the field's index; an unknown id
// gives null.
QWidget* ALoginDlg::GetControl(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

// The index is not checked; it has to be a place in the system's field table.
QWidget* ALoginDlg::FieldWidget(int field) const {
    return m_fields[std::size_t(field)];
}

QFormLayout* ALoginDlg::FormOf(int field) const {
    return m_forms[std::size_t(field)];
}

// An id that belongs to no field gives an empty text, the same as an empty field.
QString ALoginDlg::FieldText(int id) const {
    for (std::size_t field = 0; field < m_fields.size(); ++field) {
        if (m_system.fields[field].id == id)
            return textOf(m_system.fields[field], m_fields[field]);
    }
    return {};
}

void ALoginDlg::SetFieldText(int id, const QString& value) {
    for (std::size_t field = 0; field < m_fields.size(); ++field) {
        if (m_system.fields[field].id == id)
            setTextOf(m_system.fields[field], m_fields[field], value);
    }
}

// For class "X" and operation "SetConnection" the line goes out under "X::SetConnection". The
// Latin-1 copy lives until the call has ended.
void ALoginDlg::Write(const QString& operation, const QString& line) const {
    KernelTrace::write(
        QStringLiteral("%1::%2").arg(QLatin1String(m_system.traceClass), operation).toLatin1().constData(),
        line);
}

// Trace and TraceStep each test for a different style, so a system writes through one of them at
// most, and a null class writes nothing.
void ALoginDlg::Trace(const char* operation, const QString& line) const {
    if (m_system.traceClass && m_system.traceStyle == LoginTraceStyle::Calls)
        Write(QLatin1String(operation), line);
}

void ALoginDlg::TraceStep(const QString& operation, const char* step, bool start) const {
    if (m_system.traceClass && m_system.traceStyle == LoginTraceStyle::StartEnd)
        Write(operation, QStringLiteral("%1 %2").arg(start ? u"Start" : u"End", QLatin1String(step)));
}

void ALoginDlg::InitializeListbox() {
    TraceStep(QStringLiteral("InitializeListbox"), "InitializeListbox", true);
    // Clearing and inserting would otherwise signal index changes and refill the fields each time;
    // SetHoleDialog is called once at the end instead.
    const QSignalBlocker blocker(m_profiles);
    m_profiles->clear();
    if (const APreferences* store = AppContext::GetPreferences()) {
        // This is the last index, not a count: 2 lists the profiles 0, 1 and 2, and -1 lists none.
        const int last = m_system.lastProfileIndex(*store);
        for (int index = 0; index <= last; ++index) {
            const int item = m_profiles->InsertTheItem(m_system.listImage, m_system.itemText(*store, index));
            // The profile's index is kept with the item, so later code need not assume that it
            // equals the item's place in the list.
            m_profiles->setItemData(item, index, ProfileRole);
        }
    }
    // Kept in a member because the items refer to it by index when one is selected.
    m_extraItems = m_system.extraItems ? m_system.extraItems() : std::vector<LoginListItem>();
    for (std::size_t extra = 0; extra < m_extraItems.size(); ++extra) {
        const int item = m_profiles->InsertTheItem(m_extraItems[extra].image, m_extraItems[extra].text);
        m_profiles->setItemData(item, int(extra), ExtraRole);
    }
    m_profiles->setCurrentIndex(m_profiles->count() > 0 ? 0 : -1);
    SetHoleDialog();
    TraceStep(QStringLiteral("InitializeListbox"), "InitializeListbox", false);
}

// Fills the fields from the selected item, or empties them when there is none. Both roles then
// return an invalid value, and shown keeps its empty texts.
void ALoginDlg::SetHoleDialog() {
    const APreferences* store = AppContext::GetPreferences();
    const QVariant profile = m_profiles->currentData(ProfileRole);
    const QVariant extra = m_profiles->currentData(ExtraRole);
    const bool isProfile = store && profile.isValid();
    const bool chosen = isProfile || extra.isValid();
    std::vector<QString> shown(m_fields.size());
    if (isProfile)
        shown = m_system.profileTexts(*store, profile.toInt());
    else if (extra.isValid())
        shown = m_extraItems[std::size_t(extra.toInt())].fields;
    // A password typed for one profile is never sent to another one.
    shown[std::size_t(m_system.passwordField)].clear();
    for (std::size_t field = 0; field < m_fields.size(); ++field)
        setTextOf(m_system.fields[field], m_fields[field], shown[field]);
    // Only a stored profile can be deleted.
    m_delete->setEnabled(isProfile);
    m_folder->setEnabled(chosen);
    // Comes after all fields are set, because an override may read them and change them again.
    ProfileShown();
    const bool userKnown = chosen && !shown[std::size_t(m_system.userField)].isEmpty();
    // The password was just emptied, so with a known user it is the next thing to type; otherwise
    // typing starts at the user.
    FieldWidget(userKnown ? m_system.passwordField : m_system.userField)->setFocus();
}

void ALoginDlg::OnSelchangeConnectprofile() {
    SetHoleDialog();
}

void ALoginDlg::OnDelete() {
    APreferences* store = AppContext::GetPreferences();
    const QVariant profile = m_profiles->currentData(ProfileRole);
    if (store && profile.isValid())
        m_system.dropProfile(*store, profile.toInt());
    // The items hold profile indexes that may no longer fit after a removal, so the list is built
    // anew and its first item selected.
    InitializeListbox();
}

void ALoginDlg::OnMappe() {
    if (m_attempt != nullptr) {
        return;
    }
    // A folder closed with OK acts like the OK button: SetConnection picks up the choice it left.
    if (AConnectionFolderDlg::ShowFolder(m_system.folderPage))
        OnOK();
}

void ALoginDlg::OnOK() {
    if (m_attempt) {
        return;
    }
    Trace(m_system.traceClass, QStringLiteral("OK Button pressed"));
    // True means that a logon has started, not that it succeeded; the dialog is closed later, by
    // ConnectionAnswered.
    if (!SetConnection())
        // The window keeps the field a refusal named.
        activateWindow();
}

void ALoginDlg::OnCancel() {
    // A login still on its way is broken at the server where the client library lets it, and
    // given up; its worker closes the session when it returns.
    if (m_attempt) {
        // Both results are taken before they are tested, so Abandon runs even when breaking the
        // read has succeeded.
        const bool readBroken = m_breakRead && m_breakRead();
        const bool connectBroken = m_attempt->Abandon();
        if (readBroken || connectBroken)
            showOutputLine(tr("Logon of %1 cancelled at the server")
                               .arg(m_texts[std::size_t(m_system.userField)].trimmed()));
        m_attempt.reset();
        // The function holds a plain pointer to the attempt's connection and must not outlast the
        // attempt.
        m_breakRead = nullptr;
        ShowConnecting(false);
    }
    m_connected = 0;
    // With the connection gone, TakeAnyConnection gives null after a cancel.
    m_connection.reset();
    QDialog::reject();
}

std::vector<QString> ALoginDlg::ReadFields() const {
    std::vector<QString> texts;
    for (std::size_t field = 0; field < m_fields.size(); ++field)
        texts.push_back(textOf(m_system.fields[field], m_fields[field]));
    return texts;
}

// The base accepts whatever was typed. An override may change the texts or return false, having
// told the user why.
bool ALoginDlg::ReadTypedLogin(std::vector<QString>& texts) {
    texts = ReadFields();
    return true;
}

// An empty port passes, leaving the default to the connection; "1" and "65535" pass, "0", "70000"
// and "12a" do not.
bool ALoginDlg::PortIsValid(const QString& port) const {
    if (port.isEmpty())
        return true;
    bool isNumber = false;
    const int number = port.toInt(&isNumber);
    return isNumber && number >= 1 && number <= 65535;
}

void ALoginDlg::ConnectOnWorker() {
    // The worker logs in with a copy of the texts, which come back once it has returned: an
    // abandoned login may still use them after the dialog has gone.
    auto texts = std::make_shared<std::vector<QString>>(m_texts);
    std::unique_ptr<AConnection> connection = m_system.createConnection();
    // The connection lives with the attempt's worker at least as long as the attempt runs.
    AConnection* opened = connection.get();
    // The worker writes these flags and the dialog's thread reads them, hence atomic; shared
    // ownership keeps them alive for whichever side ends last.
    const auto reading = std::make_shared<std::atomic<bool>>(false);
    const auto refused = std::make_shared<std::atomic<bool>>(false);
    // The function captures copies and shared pointers but not the dialog, since an abandoned
    // logon can go on after the dialog is destroyed.
    m_attempt = std::make_unique<ConnectAttempt>(std::move(connection),
                                                 [connect = m_system.connect, read = m_system.readAfterLogon,
                                                  texts, reading, refused](AConnection& session) {
                                                     if (!connect(session, *texts))
                                                         return false;
                                                     if (read != nullptr) {
                                                         reading->store(true);
                                                         // A refused read is noted apart from the result: the
                                                         // session still counts as connected, and
                                                         // m_readRefused carries the difference.
                                                         refused->store(!read(session, *texts));
                                                         reading->store(false);
                                                     }
                                                     return true;
                                                 });
    // Breaks a statement only while the read after the logon runs; during the logon itself it
    // returns false and Abandon has to do the work.
    m_breakRead = [opened, reading] {
        if (!reading->load())
            return false;
        opened->BreakStatement();
        return true;
    };
    // Precedes Start, so that the busy state is on before an answer can end it.
    ShowConnecting(true);
    // The dialog stays open and busy; its own event loop goes on until the login answers.
    m_attempt->Start([this, texts, refused](ConnectAttempt::Outcome outcome) {
        m_texts = *texts;
        m_readRefused = outcome == ConnectAttempt::Outcome::Connected && refused->load();
        // Has to come before m_attempt is moved away, as it takes the connection out of the
        // attempt.
        m_connection = m_attempt->TakeConnection();
        // The move empties m_attempt, so OK works again, while the attempt itself lives to the end
        // of this callback.
        const std::unique_ptr<ConnectAttempt> ended = std::move(m_attempt);
        m_breakRead = nullptr;
        ShowConnecting(false);
        ConnectionAnswered(outcome == ConnectAttempt::Outcome::Connected);
    });
}

void ALoginDlg::ShowConnecting(bool connecting) {
    // Disabling the fields takes the focus from them; a refused login gives it back, so that
    // what the user types next goes where it went before.
    if (connecting) {
        // Has to be read before the fields are disabled, because that moves the focus.
        m_focusBeforeConnecting = focusWidget();
    }
    m_form->setEnabled(!connecting);
    m_ok->setEnabled(!connecting);
    if (connecting) {
        // Delete lies outside m_form and may already be disabled when no stored profile is
        // selected, so its state is saved and restored. Cancel stays usable throughout.
        m_deleteWasEnabled = m_delete->isEnabled();
        m_delete->setEnabled(false);
        // Shows a picture at once instead of after the first 50 ms.
        m_busy.ShowNextImage();
        m_busyTimer.start();
    } else {
        m_delete->setEnabled(m_deleteWasEnabled);
        m_busyTimer.stop();
        if (m_focusBeforeConnecting != nullptr) {
            // Works because m_form is enabled again by now; a disabled widget cannot take the
            // focus.
            m_focusBeforeConnecting->setFocus();
        }
    }
    m_busyIcon->setVisible(connecting);
    m_busyText->setVisible(connecting);
}

// Takes the login from the folder's choice if there is a usable one, otherwise from the fields.
// False means refused before any logon; true means that the worker has started.
bool ALoginDlg::SetConnection() {
    Trace("SetConnection", QStringLiteral("Try to set the connection into internal structures"));
    const int page = ConnectionFolderChoice::GetPage();
    const int entry = ConnectionFolderChoice::GetEntry();
    APreferences* store = AppContext::GetPreferences();
    // A choice serves one OK, refused or not, so the next OK reads the fields.
    ConnectionFolderChoice::Reset();
    // Each bit stands for a page: mask 3 refuses pages 0 and 1, while page 2 gives 4 & 3 = 0 and
    // passes. The test for a negative page also keeps the shift defined.
    if (page >= 0 && (m_system.refusedPages & (1 << page))) {
        m_connected = 0;
        return false;
    }
    // The entry serves as a profile index and must still exist in the store. No entry, or another
    // page that is not refused, leads to the typed fields.
    if (page == m_system.folderPage && entry >= 0 && store && entry <= m_system.lastProfileIndex(*store)) {
        m_texts = m_system.profileTexts(*store, entry);
        QStringList shown;
        for (std::size_t field = 0; field < m_texts.size(); ++field) {
            // The password is left out of the traced line.
            if (int(field) != m_system.passwordField)
                shown << m_texts[field];
        }
        Trace("SetConnection", QLatin1String(m_system.folderTrace) + u' ' + shown.join(u' '));
    } else if (!ReadTypedLogin(m_texts)) {
        m_connected = 0;
        return false;
    }

    // Checks stored and typed logins alike; a negative portField means that the system has no
    // port.
    if (m_system.portField >= 0 && !PortIsValid(m_texts[std::size_t(m_system.portField)])) {
        MessageBox::error(Strings::fill(Strings::load(StringId::PortNotANumber),
                                        {m_texts[std::size_t(m_system.portField)]}));
        m_connected = 0;
        return false;
    }
    Trace("SetConnection", QStringLiteral("Allocate space for connection"));
    ConnectOnWorker();
    return true;
}

// Receives the worker's answer after the fields are enabled again. A failure keeps the dialog open
// for another try.
void ALoginDlg::ConnectionAnswered(bool connected) {
    if (!connected) {
        Trace("SetConnection", QStringLiteral("ERROR while connecting"));
        if (m_connection) {
            // The error is held by the connection, so it is shown before the connection is
            // released.
            m_connection->display_error();
        }
        m_connection.reset();
        m_connected = 0;
        // The window keeps the field a refusal named.
        activateWindow();
        return;
    }
    Trace("SetConnection", QStringLiteral("OK now connected"));
    m_connected = 1;
    // A profile is stored after a successful logon only, with the texts as the worker returned
    // them.
    if (APreferences* store = AppContext::GetPreferences(); store != nullptr)
        m_system.storeProfile(*store, m_texts);
    QDialog::accept();
}

std::unique_ptr<AConnection> ALoginDlg::TakeAnyConnection() {
    // Hands the ownership to the caller, so a second call gives null.
    return std::move(m_connection);
}
