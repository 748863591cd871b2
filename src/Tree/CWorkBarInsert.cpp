// New nodes from the work bar's commands: connection nodes of the six systems, folders and file
// links.
#include "Kernel/ConnectionIds.h"
#include "Tree/ATreeFile.h"
#include "Tree/ATreeFolder.h"
#include "Tree/CObjRegistry.h"
#include "Tree/CWorkBar.h"
#include "platform/AppContext.h"
#include "platform/CLogFile.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QTreeWidgetItem>

ATreeElement* CWorkBar::FindUpperElementForConnection(ATreeElement* node) const {
    while (node != nullptr && node->GetType() != ATreeElement::TypeProject &&
           node->GetType() != ATreeElement::TypeFolder) {
        node = node->GetParentElement();
    }
    return node != nullptr ? node : m_elements.GetRoot();
}

void CWorkBar::InsertNewConnection(const ConnectionKind& system, const QList<const QString*>& arguments) {
    const bool tracing = system.tracedAs != nullptr && AppContext::GetTraceMode() != 0;
    const QString name =
        tracing ? QStringLiteral("InsertNew%1Root").arg(QLatin1String(system.tracedAs)) : QString();
    if (tracing) {
        WriteLog(QStringLiteral("CWorkBar::%1 -> Start %1").arg(name));
    }
    InsertConnectionNode(system, arguments);
    if (tracing) {
        WriteLog(QStringLiteral("CWorkBar::%1 -> End %1").arg(name));
    }
}

void CWorkBar::InsertConnectionNode(const ConnectionKind& system, const QList<const QString*>& arguments) {
    ATreeElement* current = GetSelectedElement();
    if (current == nullptr) {
        return;
    }
    ATreeElement* parent = FindUpperElementForConnection(current);
    ATreeElement* node = CObjRegistry::CreateObject(QString::fromLatin1(system.rootClassName));
    if (node == nullptr) {
        MessageBox::error(Strings::fill(Strings::load(StringId::ConnectionKindMissing),
                                        {QString::fromLatin1(system.systemName)}));
        return;
    }
    bool loginGiven = true;
    for (int argument = 0; argument < system.login.required; ++argument) {
        loginGiven = loginGiven && arguments.value(argument) != nullptr;
    }
    QStringList parameters;
    if (loginGiven) {
        for (int argument = 0; argument < arguments.size(); ++argument) {
            const int index = system.login.parameterOfArgument[static_cast<std::size_t>(argument)];
            while (parameters.size() <= index) {
                parameters.append(QString());
            }
            parameters[index] = arguments.at(argument) != nullptr ? *arguments.at(argument) : QString();
        }
    }
    node->ResetError();
    node->InitializeClass(loginGiven ? &parameters : nullptr);
    if (CreateAndRegister(node, parent)) {
        SelectAndMakeCurrent(node->GetEntry());
    }
}

void CWorkBar::InsertNewOracleRoot(const QString* user, const QString* password,
                                   const QString* connectString) {
    InsertNewConnection(ConnectionKinds::Oracle, {user, password, connectString});
}

void CWorkBar::InsertNewMySqlRoot(const QString* host, const QString* port, const QString* user,
                                  const QString* password, const QString* database) {
    InsertNewConnection(ConnectionKinds::MySql, {host, port, user, password, database});
}

void CWorkBar::InsertNewVelocisRoot(const QString* user, const QString* password, const QString* server) {
    InsertNewConnection(ConnectionKinds::Velocis, {user, password, server});
}

void CWorkBar::InsertNewInterbaseRoot(const QString* user, const QString* password, const QString* database,
                                      const QString* serverName) {
    InsertNewConnection(ConnectionKinds::Interbase, {user, password, database, serverName});
}

void CWorkBar::InsertNewPostgreSQLRoot(const QString* host, const QString* port, const QString* user,
                                       const QString* password, const QString* database) {
    InsertNewConnection(ConnectionKinds::PostgreSQL, {host, port, user, password, database});
}

void CWorkBar::InsertNewMSSQLRoot(const QString* user, const QString* password, const QString* server,
                                  const QString* authentication) {
    InsertNewConnection(ConnectionKinds::MSSQL, {user, password, server, authentication});
}

void CWorkBar::InsertNewFolder() {
    InsertNewFolder(nullptr);
}

ATreeFolder* CWorkBar::InsertNewFolder(const QString* title) {
    ATreeElement* current = GetSelectedElement();
    if (current == nullptr) {
        return nullptr;
    }
    auto* folder = new ATreeFolder();
    if (title != nullptr) {
        folder->SetTitle(*title);
    }
    if (!CreateAndRegister(folder, current)) {
        return nullptr;
    }
    SelectAndMakeCurrent(folder->GetEntry());
    return folder;
}

void CWorkBar::InsertNewFile(const QString& path) {
    ATreeElement* current = GetSelectedElement();
    if (current == nullptr) {
        return;
    }
    auto* file = new ATreeFile(path);
    file->SetTitle(path);
    if (CreateAndRegister(file, current) && current->GetEntry() != nullptr) {
        current->GetEntry()->setExpanded(true);
    }
}
