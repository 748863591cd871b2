#pragma once

#include "AVelocis/ATreeVelocisElement.h"

// The Velocis tree's users, as the server's user procedure lists them without "guest". The folder
// and its users open the user form; a user can be dropped.

class ATreeVelocisUserRoot : public ATreeVelocisElement {
    KORVANE_TREE_ELEMENT(ATreeVelocisUserRoot)
public:
    ATreeVelocisUserRoot();

    void ListingBlock(std::deque<TreeFamilyChild>& children) override;
    void OnRClick() override;
    void OnSetFocus() override;
    // The user form, to create a user.
    void OnNewObject() override;

protected:
    // The count is the users it would list: -1 while folders do not count or when the listing
    // fails.
    std::optional<int> CountWithoutServer() override;
    NodeRead::Sender CountSender(CatalogSession& session) override;
};

class ATreeVelocisUser : public ATreeVelocisElement {
    KORVANE_TREE_ELEMENT(ATreeVelocisUser)
public:
    ATreeVelocisUser();
    ATreeVelocisUser(const QString& schema, const QString& name);

    void OnRClick() override;
    void OnSetFocus() override;
    // The user form on this user, to alter it.
    void OnDblclk() override;
    void OnAlterObject() override;
    // The user form as the users folder opens it.
    void OnNewObject() override;
    // Drops the user on the connection's worker: the node leaves the tree once the server dropped
    // it; when it refused, its box and its text as a line.
    int OnDropObject() override;
};
