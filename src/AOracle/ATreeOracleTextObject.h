#pragma once

#include "AOracle/ATreeOracleElement.h"

#include <optional>

// An Oracle object whose editor opens on a text the catalog keeps for it: a trigger's body, a
// view's query.
class ATreeOracleTextObject : public ATreeOracleElement {
protected:
    using ATreeOracleElement::ATreeOracleElement;

    // The one text the statement selects for the object (owner and name as {schema} and
    // {name}), read at once on the node's connection, whole and with the server's own line
    // feeds. Nothing when the statement fails (the server's message goes to the output window),
    // when the text is longer than a value the program reads (said so in the output window),
    // or when there is no row or an empty text (the missing text goes to the output window).
    std::optional<QString> ReadText(const char* statement, const QString& owner, const QString& name,
                                    const QString& missing);
};
