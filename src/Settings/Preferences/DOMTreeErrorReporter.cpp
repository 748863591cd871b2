/*
 * Turns the parser's error callbacks into thrown SAXParseExceptions, which
 * PreferenceDocument::parseBytes reports as Malformed.
 */
#include "Settings/Preferences/DOMTreeErrorReporter.h"

#include <xercesc/sax/SAXParseException.hpp>

void DOMTreeErrorReporter::error(const xercesc::SAXParseException& exception) {
    throw exception;
}

void DOMTreeErrorReporter::fatalError(const xercesc::SAXParseException& exception) {
    throw exception;
}
