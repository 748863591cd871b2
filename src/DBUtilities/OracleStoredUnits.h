#pragma once

#include "platform/TemplateIds.h"

#include <QString>

// The Oracle node kinds whose source the editor opens: the type the server's catalog gives the
// unit (ALL_ERRORS, ALL_SOURCE), the editor that opens it, whether it is a body, and, for the
// packages and types whose specification and body have editors of their own, which of the two
// it is ("1" specification, "2" body; null for the others), and the type an opened editor's
// view container takes (both type body kinds open as the body of the type, 166).
struct OracleStoredUnit {
    int elementType;
    const char* unitType;
    TemplateKind editor;
    bool body;
    const char* pairedKind;
    int containerType;
};

namespace OracleStoredUnits {

inline constexpr OracleStoredUnit rows[] = {
    {105, "FUNCTION", TemplateKind::Function, false, nullptr, 105},
    {114, "PACKAGE", TemplateKind::Package, false, "1", 114},
    {115, "PACKAGE BODY", TemplateKind::PackageBody, true, "2", 115},
    {118, "PROCEDURE", TemplateKind::Procedure, false, nullptr, 118},
    {130, "TRIGGER", TemplateKind::OracleOnlyTrigger, false, nullptr, 130},
    {132, "TYPE", TemplateKind::Type, false, "1", 132},
    {133, "TYPE BODY", TemplateKind::TypeBody, true, nullptr, 166},
    {135, "VIEW", TemplateKind::OracleView, false, nullptr, 135},
    {166, "TYPE BODY", TemplateKind::TypeBody, true, "2", 166},
};

// The row of the element type; null for a kind without source.
inline const OracleStoredUnit* find(int elementType) {
    for (const OracleStoredUnit& row : rows) {
        if (row.elementType == elementType) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace OracleStoredUnits
