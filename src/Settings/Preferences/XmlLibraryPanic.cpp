// The XML library's default panic handler, for the XML module that links the library statically:
// the library's own one writes to the C library's standard error stream in a way that only links
// into a program, not into a module. As the library's own, it names the reason and ends the process.

#include <cstdio>
#include <cstdlib>
#include <xercesc/util/DefaultPanicHandler.hpp>

void xercesc::DefaultPanicHandler::panic(const PanicHandler::PanicReasons reason) {
    std::fprintf(stderr, "%s\n", PanicHandler::getPanicReasonString(reason));
    std::exit(-1);
}
