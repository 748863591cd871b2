#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <span>
#include <vector>

class AConnection;
class AOracleIconListBox;
class APreferences;
class QPushButton;
class QToolButton;

// One login field of a system's dialog.
struct LoginField {
    enum class Kind { Edit, Password, ComboEdit };
    int id;
    const char* label;
    Kind kind;
    // The group box the field stands in; fields of one group follow each other. Null: none.
    const char* group;
};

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
};

// The modal login dialog every database system shares: the list of the system's stored
// profiles at the top, the login fields, OK, Cancel, Delete and the connection-folder button.
// OK logs in either with the profile chosen in the connection folder or with the fields, and a
// successful login is stored as a profile. The dialog owns the connection it opened until the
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
    bool SetConnection();

private:
    void BuildControls();
    void Trace(const char* operation, const QString& text) const;
    std::vector<QString> ReadFields() const;
    bool PortIsValid(const QString& port) const;
    QWidget* FieldWidget(int field) const;

    const LoginSystem& m_system;
    std::vector<QString> m_texts;
    int m_connected = 1;
    std::unique_ptr<AConnection> m_connection;
    AOracleIconListBox* m_profiles = nullptr;
    std::vector<QWidget*> m_fields;
    QPushButton* m_ok = nullptr;
    QPushButton* m_delete = nullptr;
    QToolButton* m_folder = nullptr;
};
