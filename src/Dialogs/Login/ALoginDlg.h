#pragma once

#include "Dialogs/Controls/CAnimateIcon.h"
#include "Kernel/ConnectAttempt.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class AConnection;
class AOracleIconListBox;
class BitmapButton;
class APreferences;
class QFormLayout;
class QLabel;
class QPushButton;

// One of the fixed values of a choice field: the control's id (radio buttons), the text shown
// and the text the login keeps.
struct LoginChoice {
    int id;
    const char* shown;
    const char* stored;
};

// One login field of a system's dialog.
struct LoginField {
    // Choice: a drop-down list that may have no selection. Radio: one radio button per choice,
    // the first checked unless a text names another.
    enum class Kind { Edit, Password, ComboEdit, UpperEdit, Choice, Radio };
    int id;
    const char* label;
    Kind kind;
    // The group box the field stands in; fields of one group follow each other. Null: none.
    const char* group;
    std::span<const LoginChoice> choices = {};
    // Not 0: a tool button with this id stands beside the field.
    int buttonId = 0;
};

// A list item that names no stored profile: its picture, its text and the field texts it fills.
struct LoginListItem {
    int image;
    QString text;
    std::vector<QString> fields;
};

// Calls: a line at each step of a login. StartEnd: a start and an end line around building the
// dialog, filling the list and destroying the dialog.
enum class LoginTraceStyle { Calls, StartEnd };

// What a system's login dialog is made of. The texts of a login are kept in field order.
struct LoginSystem {
    int dialogId;
    const char* caption;
    const char* okText;
    // Null: the dialog writes no trace lines.
    const char* traceClass;
    // The trace text of a login taken from a folder choice, before the texts that are not the
    // password.
    const char* folderTrace;
    int folderPage;
    // Bit n set: a folder choice of page n is refused.
    int refusedPages;
    int listId;
    int listImage;
    int deleteId;
    int folderId;
    std::span<const LoginField> fields;
    int userField;
    int passwordField;
    // -1: the system has no port.
    int portField;

    int (*lastProfileIndex)(const APreferences& store);
    QString (*itemText)(const APreferences& store, int index);
    // The stored texts of a profile, in field order.
    std::vector<QString> (*profileTexts)(const APreferences& store, int index);
    void (*dropProfile)(APreferences& store, int index);
    void (*storeProfile)(APreferences& store, std::vector<QString>& texts);
    std::unique_ptr<AConnection> (*createConnection)();
    // True when connected.
    bool (*connect)(AConnection& connection, std::vector<QString>& texts);
    // The items listed after the stored profiles; null: none.
    std::vector<LoginListItem> (*extraItems)() = nullptr;
    LoginTraceStyle traceStyle = LoginTraceStyle::Calls;
    // What the login reads or sets in its session once connected, with the login's texts, on the
    // login's worker too; Cancel breaks it at the server (the connection's break). False when the
    // server refused it: the login stands, and the caller says why (ReadAfterLogonRefused).
    // Null: nothing.
    bool (*readAfterLogon)(AConnection& connection, const std::vector<QString>& texts) = nullptr;
};

// The modal login dialog every database system shares: the list of the system's stored
// profiles at the top, the login fields, OK, Cancel, Delete and the connection-folder button.
// OK logs in either with the profile chosen in the connection folder or with the fields, and a
// successful login is stored as a profile. The login runs on a worker while the dialog shows that
// it is connecting; Cancel gives it up at once, breaking at the server what the session reads
// after the logon, and the output says so. The dialog owns the connection it opened until the
// caller takes it; one that is not taken closes with the dialog.
class ALoginDlg : public QDialog {
    Q_OBJECT

public:
    ~ALoginDlg() override;

    // A control of the dialog by its id, null when it has none.
    QWidget* GetControl(int id) const;
    AOracleIconListBox* GetProfileList() const { return m_profiles; }
    // The text of a login field as shown.
    QString FieldText(int id) const;
    void SetFieldText(int id, const QString& text);

    // 1 after construction and a successful login, 0 after Cancel or a failed or refused one.
    int IsConnected() const { return m_connected; }
    // OK's login is on its way: the dialog is busy until it answers.
    bool IsConnecting() const { return m_attempt != nullptr; }
    // The login connected and the server refused what the session was to read or set after it
    // (LoginSystem::readAfterLogon): the connection holds the server's text.
    bool ReadAfterLogonRefused() const { return m_readRefused; }

    void OnSelchangeConnectprofile();
    void OnDelete();
    void OnMappe();
    void OnOK();
    void OnCancel();

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    ALoginDlg(const LoginSystem& system, QWidget* parent);

    AConnection* Connection() const { return m_connection.get(); }
    std::unique_ptr<AConnection> TakeAnyConnection();
    // The text of a login field after the login, by its place in the field list.
    QString* Text(int field) { return &m_texts[std::size_t(field)]; }

    void InitializeListbox();
    void SetHoleDialog();
    // Reads the login and starts it on its worker; false, with nothing started, when the
    // fields or the chosen profile do not make one. The dialog is accepted once it connected.
    bool SetConnection();

    // The login texts of the fields, in field order. False, with the user told why and the
    // focus on the field concerned, when the fields do not make a login.
    virtual bool ReadTypedLogin(std::vector<QString>& texts);
    // Called after the fields were filled from a chosen list item, or emptied (no item).
    virtual void ProfileShown() {}

    std::vector<QString> ReadFields() const;
    QWidget* FieldWidget(int field) const;
    // The form a field stands in, for controls a system adds beside its fields.
    QFormLayout* FormOf(int field) const;

private:
    void BuildControls();
    QWidget* MakeField(const LoginField& field);
    void Write(const QString& operation, const QString& line) const;
    void Trace(const char* operation, const QString& text) const;
    void TraceStep(const QString& operation, const char* step, bool start) const;
    bool PortIsValid(const QString& port) const;
    // Starts the login with the texts on a worker; its answer goes to m_connection (also a
    // failed one, for its error) and to ConnectionAnswered.
    void ConnectOnWorker();
    // Reports a failed login and stays, or stores the profile and accepts.
    void ConnectionAnswered(bool connected);
    void ShowConnecting(bool connecting);

    const LoginSystem& m_system;
    std::vector<QString> m_texts;
    int m_connected = 1;
    std::unique_ptr<AConnection> m_connection;
    AOracleIconListBox* m_profiles = nullptr;
    std::vector<QWidget*> m_fields;
    std::vector<QFormLayout*> m_forms;
    std::vector<LoginListItem> m_extraItems;
    QPushButton* m_ok = nullptr;
    QPushButton* m_delete = nullptr;
    BitmapButton* m_folder = nullptr;
    QWidget* m_form = nullptr;
    QLabel* m_busyIcon = nullptr;
    QLabel* m_busyText = nullptr;
    CAnimateIcon m_busy{nullptr};
    QTimer m_busyTimer;
    bool m_deleteWasEnabled = false;
    // The widget that had the focus when the login set out, which gets it back after it.
    QPointer<QWidget> m_focusBeforeConnecting;
    // The login on its way: OK and the folder wait for it, Cancel gives it up.
    std::unique_ptr<ConnectAttempt> m_attempt;
    // Meanwhile: breaks the session's read after the logon at the server when one runs; true then.
    std::function<bool()> m_breakRead;
    bool m_readRefused = false;
};
