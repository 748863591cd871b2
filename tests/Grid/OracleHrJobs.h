#pragma once

#include "FakeOracleClient.h"

#include <gtest/gtest.h>
#include <string>

// The stand-in's dictionary, whose HR tables hold rows, with the windows' user SCOTT (its
// account opened) allowed to read and change HR's jobs: a change of the window's session is read
// by another session only once it has been committed.
inline void OpenHrJobsToTheWindowsUser() {
    ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
    std::string error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "UPDATE sys.dba_users SET account_status = 'OPEN' WHERE username = 'SCOTT';"
        "INSERT INTO sys.dba_tab_privs (grantee, owner, table_name, grantor, privilege, type) VALUES "
        "('SCOTT', 'HR', 'JOBS', 'HR', 'SELECT', 'TABLE'), ('SCOTT', 'HR', 'JOBS', 'HR', 'UPDATE', "
        "'TABLE')",
        &error))
        << error;
}
