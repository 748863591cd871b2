#pragma once

#include "AVelocis/ATreeVelocisElement.h"
#include "Tree/ATreeFamilyRoot.h"

// The work bar's node for one login to a Velocis server, stored as user, password and server. It
// carries the five folders of the tree and traces its construction and creation.
class ATreeVelocisRoot : public ATreeFamilyRoot<ATreeVelocisElement> {
    KORVANE_TREE_ELEMENT(ATreeVelocisRoot)
public:
    ATreeVelocisRoot();
    // With all three given they are stored for a silent reconnect; otherwise none is.
    ATreeVelocisRoot(const QString* user, const QString* password, const QString* server);
    ~ATreeVelocisRoot() override;

    void InitializeClass(const QStringList* parameters) override;
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    int GetPasswordParameterIndex() const override;

    // "Birdstep RDM(Velocis) Server : server@USER"; equal logins get equal labels.
    QString MakeTitle() override;

protected:
    bool HasStoredLogin() const override { return m_storedLogin; }
    bool LogInThroughDialog() override;
    std::unique_ptr<AConnection> NewConnection() const override;
    void ReportFailedLogon(AConnection& connection) override;
    std::pair<int, int> FailedPicture() const override;
    void AttachConnection(AConnection* connection) override;
    std::function<bool(AConnection&)> StoredLogin() const override;
    ATreeElement* NewClone() override;

private:
    void StoreLogin();

    QString m_user;
    QString m_password;
    QString m_server;
    bool m_storedLogin = false;
};
