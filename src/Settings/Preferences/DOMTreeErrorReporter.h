#pragma once

#include <xercesc/sax/ErrorHandler.hpp>

// The parser's error handler: warnings are ignored, errors and fatal errors end the parse by
// raising the parse exception, which the store reports as a file that is not well formed.
class DOMTreeErrorReporter : public xercesc::ErrorHandler {
public:
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException& exception) override;
    void fatalError(const xercesc::SAXParseException& exception) override;
    void resetErrors() override {}
};
