#pragma once

#include <QString>

// Loads texts of the string table by id in the program's current language.
class AResourceWrapper {
public:
    virtual ~AResourceWrapper() = default;

    // The text of the id, or an empty text when the table has no such id.
    QString LoadStringA(int id) const;
};
