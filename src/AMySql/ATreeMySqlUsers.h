#pragma once

#include "AMySql/ATreeMySqlElement.h"

// The MySQL tree's accounts, one node per user name whatever its hosts.

class ATreeMySqlUserRoot : public ATreeMySqlElement {
    KORVANE_TREE_ELEMENT(ATreeMySqlUserRoot)
public:
    ATreeMySqlUserRoot();

    // Opens the user form for a new account.
    void OnNewObject() override;
};

class ATreeMySqlUser : public ATreeMySqlElement {
    KORVANE_TREE_ELEMENT(ATreeMySqlUser)
public:
    ATreeMySqlUser();
    // The anonymous account has the empty name; its label says "(Anonymous)".
    ATreeMySqlUser(const QString& schema, const QString& name);

    // The user form: for a new account, or on this one.
    void OnNewObject() override;
    void OnAlterObject() override;
    void OnDblclk() override;
    // Drops every account of the name on the connection's worker; the outcome goes to the output
    // window and the node leaves the tree once they went.
    int OnDropObject() override;
};
