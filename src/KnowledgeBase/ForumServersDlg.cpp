#include "KnowledgeBase/ForumServersDlg.h"

#include "KnowledgeBase/ForumSettings.h"
#include "platform/MessageBox.h"
#include "platform/SecretText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int LongestReadTimeout = 3600;
// Wide enough for the alias hint on one line.
constexpr int MinimumWidth = 600;

} // namespace

ForumServersDlg::ForumServersDlg(QWidget* parent) : QDialog(parent), m_readTimeout(new QSpinBox(this)) {
    setWindowTitle(tr("Knowledge base servers"));
    setMinimumWidth(MinimumWidth);
    m_maker.subKey = ForumSettings::makerSubKey();
    m_second.subKey = ForumSettings::secondSubKey();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(makeGroup(m_maker, tr("KorvaneSQL forum"), false));
    layout->addWidget(makeGroup(m_second, tr("Second forum"), true));
    auto* timeout = new QFormLayout;
    m_readTimeout->setObjectName(QStringLiteral("ReadTimeout"));
    m_readTimeout->setRange(1, LongestReadTimeout);
    m_readTimeout->setValue(ForumSettings::ReadTimeoutSeconds());
    timeout->addRow(tr("Read timeout (seconds):"), m_readTimeout);
    layout->addLayout(timeout);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ForumServersDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ForumServersDlg::reject);
    layout->addWidget(buttons);
}

ForumServersDlg::~ForumServersDlg() = default;

QWidget* ForumServersDlg::makeGroup(Fields& fields, const QString& title, bool withAlias) {
    ForumSettings::Server stored = ForumSettings::Read(fields.subKey);
    auto* group = new QGroupBox(title, this);
    auto* form = new QFormLayout(group);
    auto name = [&fields](const char* value) {
        return fields.subKey + QLatin1Char('.') + QLatin1String(value);
    };
    auto line = [&](const char* value, const QString& label, const QString& text) {
        auto* edit = new QLineEdit(text, group);
        edit->setObjectName(name(value));
        form->addRow(label, edit);
        return edit;
    };
    auto check = [&](const char* value, const QString& label, bool on) {
        auto* box = new QCheckBox(label, group);
        box->setObjectName(name(value));
        box->setChecked(on);
        form->addRow(QString(), box);
        return box;
    };
    if (withAlias) {
        fields.alias = line("Alias", tr("Alias:"), stored.alias);
        auto* hint =
            new QLabel(tr("Without an alias this forum cannot be chosen for an account or a post."), group);
        hint->setWordWrap(true);
        form->addRow(QString(), hint);
        fields.connectMessage = line("ConnectMessage", tr("Connect message:"), stored.connectMessage);
        fields.connectMessage->setPlaceholderText(tr("Try to connect to <alias> internet forum"));
    }
    fields.host = line("Host", tr("Host:"), stored.host);
    fields.port = line("Port", tr("Port:"), stored.port);
    fields.database = line("Database", tr("Database:"), stored.database);
    fields.user = line("User", tr("User:"), stored.user);
    fields.password = line("Password", tr("Password:"), QString());
    fields.password->setEchoMode(QLineEdit::Password);
    if (!stored.password.isEmpty())
        fields.password->setPlaceholderText(tr("stored; type a new one to change it"));
    SecretText::wipe(stored.password);
    fields.needInternet = check("NeedInternet", tr("Needs the internet"), stored.needInternet);
    fields.caFile = line("TlsCaFile", tr("TLS CA file:"), stored.caFile);
    fields.caFile->setPlaceholderText(tr("the system's certificates"));
    fields.allowPlain = check("AllowPlain", tr("Allow connections without TLS"), stored.allowPlain);
    return group;
}

bool ForumServersDlg::store(const Fields& fields) {
    ForumSettings::Server server = ForumSettings::Read(fields.subKey);
    server.host = fields.host->text();
    server.port = fields.port->text();
    server.database = fields.database->text();
    server.user = fields.user->text();
    if (!fields.password->text().isEmpty())
        server.password = fields.password->text();
    server.caFile = fields.caFile->text();
    server.needInternet = fields.needInternet->isChecked();
    server.allowPlain = fields.allowPlain->isChecked();
    if (fields.alias != nullptr) {
        server.alias = fields.alias->text();
        server.connectMessage = fields.connectMessage->text();
    }
    const bool stored = ForumSettings::Write(fields.subKey, server);
    SecretText::wipe(server.password);
    return stored;
}

void ForumServersDlg::accept() {
    for (const Fields* fields : {&m_maker, &m_second}) {
        bool isNumber = false;
        const QString port = fields->port->text().trimmed();
        const bool isPort = port.toUShort(&isNumber) > 0 && isNumber;
        if (!port.isEmpty() && !isPort) {
            MessageBox::error(tr("The port must be a number from 1 to 65535."));
            fields->port->setFocus();
            return;
        }
    }
    const bool stored =
        store(m_maker) && store(m_second) && ForumSettings::WriteReadTimeoutSeconds(m_readTimeout->value());
    if (!stored) {
        MessageBox::error(tr("The forum settings could not all be stored."));
        return;
    }
    QDialog::accept();
}
