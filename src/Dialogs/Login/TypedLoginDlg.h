#pragma once

#include "Dialogs/Login/ALoginDlg.h"

#include <memory>

// A system's login dialog with the connection getters of its own connection class.
template <class ConnectionClass> class TypedLoginDlg : public ALoginDlg {
public:
    // The connection of the login that ended the dialog with OK; the dialog still owns it.
    ConnectionClass* GetConnection() const { return static_cast<ConnectionClass*>(Connection()); }
    // Hands the connection over to the caller.
    std::unique_ptr<ConnectionClass> TakeConnection() {
        return std::unique_ptr<ConnectionClass>(static_cast<ConnectionClass*>(TakeAnyConnection().release()));
    }

protected:
    using ALoginDlg::ALoginDlg;
};
