#include "Editor/SqlWindowFixture.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "KnowledgeBase/ForumFixture.h"
#include "KnowledgeBase/ForumServersDlg.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumSettings.h"
#include "platform/CommandIds.h"
#include "support/Screens.h"
#include "support/UnansweredDialogGuard.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

namespace {

// The started program, whose Extras menu holds the forum servers' settings.
class ForumServers : public SqlWindowFixture {
protected:
    void SetUp() override {
        ForumFixture::forgetSettings();
        SqlWindowFixture::SetUp();
    }

    QAction* extrasEntry() const {
        for (QAction* popup : frame->menuBar()->actions()) {
            if (QString(popup->text()).remove(u'&') != QStringLiteral("Extras") || popup->menu() == nullptr)
                continue;
            for (QAction* entry : popup->menu()->actions()) {
                if (entry == frame->GetAction(CommandId::KnowledgeBaseServers))
                    return entry;
            }
        }
        return nullptr;
    }

    // Opens the dialog with the Extras menu's entry and lets the function fill it; the function
    // answers whether to press OK (else Cancel). The dialog stays open when OK refuses.
    void editSettings(const std::function<bool(ForumServersDlg&)>& fill) {
        QAction* entry = extrasEntry();
        ASSERT_NE(entry, nullptr) << "the Extras menu holds the forum servers' settings";
        ASSERT_TRUE(entry->isEnabled());
        bool shown = false;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<ForumServersDlg*>(modal);
            shown = dialog != nullptr;
            if (dialog == nullptr)
                return;
            const bool ok = fill(*dialog);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            if (dialog->isVisible())
                dialog->reject();
        });
        entry->trigger();
        EXPECT_TRUE(shown);
    }

    static void set(ForumServersDlg& dialog, const QString& subKey, const char* value, const QString& text) {
        auto* field = dialog.findChild<QLineEdit*>(subKey + QLatin1Char('.') + QLatin1String(value));
        ASSERT_NE(field, nullptr) << value;
        field->setText(text);
    }
    static void check(ForumServersDlg& dialog, const QString& subKey, const char* value, bool on) {
        auto* box = dialog.findChild<QCheckBox*>(subKey + QLatin1Char('.') + QLatin1String(value));
        ASSERT_NE(box, nullptr) << value;
        box->setChecked(on);
    }
    static QString stored(const QString& subKey, const char* value) {
        QString text;
        RegReadString(HKEY_LOCAL_MACHINE, ForumFixture::registryPath(subKey), QLatin1String(value), text);
        return text;
    }

    UnansweredDialogGuard guard;
};

TEST_F(ForumServers, TheDialogStoresBothServersWithTheirPasswordProtectedAndTheForumsConnectOverTls) {
    KORVANE_REQUIRE_SERVER(server, "forum");
    const QString maker = ForumSettings::makerSubKey(), second = ForumSettings::secondSubKey();
    editSettings([&](ForumServersDlg& dialog) {
        for (const auto& [subKey, database] :
             {std::pair{maker, server.makerDatabase}, {second, server.secondDatabase}}) {
            set(dialog, subKey, "Host", server.host);
            set(dialog, subKey, "Port", server.port);
            set(dialog, subKey, "Database", database);
            set(dialog, subKey, "User", server.user);
            set(dialog, subKey, "Password", server.password);
            set(dialog, subKey, "TlsCaFile", server.caFile);
            check(dialog, subKey, "NeedInternet", false);
            check(dialog, subKey, "AllowPlain", false);
        }
        set(dialog, second, "Alias", QStringLiteral("SecondForum"));
        dialog.findChild<QSpinBox*>(QStringLiteral("ReadTimeout"))->setValue(20);
        grabToPng(&dialog, QStringLiteral("forum-servers"));
        return true;
    });
    for (const QString& subKey : {maker, second}) {
        EXPECT_TRUE(stored(subKey, "Password").startsWith(QStringLiteral("KVP1."))) << "stored protected";
        EXPECT_FALSE(stored(subKey, "Password").contains(server.password));
        EXPECT_EQ(ForumSettings::Read(subKey).password, server.password);
        EXPECT_EQ(stored(subKey, "Host"), server.host);
    }
    EXPECT_EQ(ForumSettings::ReadTimeoutSeconds(), 20);
    EXPECT_EQ(stored(second, "Alias"), QStringLiteral("SecondForum"));
    const auto forums = ForumSet::FromSettings();
    for (int i = 0; i < forums->Count(); ++i) {
        forums->ConnectForum(i, [] { return 0; });
        ASSERT_NE(forums->ConnectedConnection(i), nullptr) << qPrintable(forums->ConnectFailure(i));
        EXPECT_NE(mysql_get_ssl_cipher(forums->ConnectedConnection(i)->GetMySqlConnection()), nullptr);
    }

    // Opened again, the dialog shows no password; an empty field keeps the stored one, and Cancel
    // changes nothing.
    editSettings([&](ForumServersDlg& dialog) {
        auto* password = dialog.findChild<QLineEdit*>(maker + QStringLiteral(".Password"));
        EXPECT_TRUE(password->text().isEmpty());
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog.findChild<QLineEdit*>(second + QStringLiteral(".Alias"))->text(),
                  QStringLiteral("SecondForum"));
        set(dialog, maker, "Port", QStringLiteral("99999"));
        return true;
    });
    EXPECT_EQ(boxes->texts().value(0), QStringLiteral("The port must be a number from 1 to 65535."));
    EXPECT_EQ(stored(maker, "Port"), server.port) << "nothing stored while a field is wrong";
    editSettings([&](ForumServersDlg& dialog) {
        set(dialog, maker, "User", QStringLiteral("someone else"));
        return false;
    });
    EXPECT_EQ(stored(maker, "User"), server.user);
    editSettings([&](ForumServersDlg&) { return true; });
    EXPECT_EQ(ForumSettings::Read(maker).password, server.password) << "the empty field kept it";
}

} // namespace
