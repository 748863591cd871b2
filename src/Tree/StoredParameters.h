#pragma once

#include <QString>
#include <QStringList>

// The indexed strings a tree node keeps as its identity and the project file persists. Reading
// an index that is not there sets the error flag, which stays until it is read or reset.
class StoredParameters {
public:
    // Stores the text at the index, growing the array with empty entries; a negative index is
    // refused (error flag).
    void SetString(const QString& text, int index);
    void SetBool(bool flag, int index);
    void SetInt(int value, int index);
    // Stores the texts at the indexes from 0, as SetString does for each of them.
    void SetStrings(const QStringList& texts);

    QString GetString(int index);
    // As GetString, without a copy: the stored text, or an empty one. Valid until the next change.
    const QString& StringAt(int index);
    // True exactly for "TRUE".
    bool GetBool(int index);
    // The leading decimal number of the entry, 0 when there is none.
    int GetInt(int index);

    // Returns the error flag and clears it.
    int GetError();
    void ResetError() { m_error = 0; }

    const QStringList& Values() const { return m_values; }

private:
    bool Has(int index);

    QStringList m_values;
    int m_error = 0;
};
