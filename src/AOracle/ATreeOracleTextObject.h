#pragma once

#include "AOracle/ATreeOracleElement.h"

#include <functional>

// An Oracle object whose editor opens on a text the catalog keeps for it: a trigger's body, a
// view's query.
class ATreeOracleTextObject : public ATreeOracleElement {
protected:
    using ATreeOracleElement::ATreeOracleElement;

    // The one text the statement selects for the object (owner and name as {schema} and
    // {name}), read on the connection's worker, whole and with the server's own line feeds, and
    // handed to read on the user-interface thread unless the node has gone. Nothing is handed
    // when the statement fails (the server's message goes to the output window), when the text
    // is longer than a value the program reads (said so in the output window), or when there is
    // no row or an empty text (the missing text goes to the output window).
    void ReadText(const char* statement, const QString& owner, const QString& name, const QString& missing,
                  std::function<void(const QString& text)> read);
};
