#pragma once

#include <QString>

class AConnection;

// One SQL statement run on a connection. Column values come back as text in strings the caller
// owns: describeSelect attaches one per select-list column and each successful fetch replaces
// their contents. Results are return codes; nothing throws.
//
// The destructor is virtual so that a cursor held through this class is destroyed as what it is.
class ACursor {
public:
    ACursor() = default;
    virtual ~ACursor();
    ACursor(const ACursor&) = delete;
    ACursor& operator=(const ACursor&) = delete;

    virtual void Instantiate(AConnection* connection, QString* statement, int showErrors);
    virtual int open(AConnection* connection, QString* statement);
    virtual int close();
    virtual int bindPlaceHolder(AConnection* connection, QString* buffer);
    virtual int describeSelect(AConnection* connection, QString* buffer);
    virtual int countFields(AConnection* connection);
    virtual void getFieldInfo(int column, QString* name, int* type);
    virtual int execute();
    virtual int fetch();
    virtual void display_error();
    virtual QString* GetErrorCode();
    virtual QString* GetErrorText();
    // Copies the statement into result unchanged and returns 0: the rows stay read-only.
    virtual int MakeSQLStatementUpdateable(AConnection* connection, QString* result, QString* statement,
                                           int* tables);

    void SetUpdateable(int updateable) { m_updateable = updateable; }
    int GetUpdateable() const { return m_updateable; }

private:
    int m_updateable = 0;
};
