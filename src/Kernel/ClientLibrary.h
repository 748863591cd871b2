#pragma once

#include <QByteArray>
#include <mutex>

// A database system's client library, opened on the first call the program makes into it: a
// start that never connects to that kind of server loads neither it nor the libraries it needs.
//
// Each function the program calls is defined under its own name by CLIENT_LIBRARY_FUNCTION (the
// header's declaration checks the signature); the definition looks the library's function up
// once and forwards every call to it. The client's own header stays the program's interface.
class ClientLibrary {
public:
    // fileName: the name the dynamic loader finds the library under (its SONAME).
    // systemName: the database system, as the reason of a failed load names it.
    ClientLibrary(const char* fileName, const char* systemName);
    ClientLibrary(const ClientLibrary&) = delete;
    ClientLibrary& operator=(const ClientLibrary&) = delete;

    // The library's function of that name, the library opened at the first call. A library or
    // function that is missing ends the program with the reason: the caller has no result to go on
    // with, and the program's packages install every client library.
    void* Function(const char* name);

private:
    const char* m_fileName;
    const char* m_systemName;
    std::once_flag m_opened;
    void* m_handle = nullptr;
    QByteArray m_failure; // why the library could not be opened
};

// Makes the library of that file name (and system) the one the file's functions forward to.
#define CLIENT_LIBRARY(fileName, systemName)                                                                 \
    namespace {                                                                                              \
    ClientLibrary& Library() {                                                                               \
        static ClientLibrary library(fileName, systemName);                                                  \
        return library;                                                                                      \
    }                                                                                                        \
    }

// Defines the client function `name` with its result type, parameter list and the parameters'
// names as the call passes them on, forwarding to the file's CLIENT_LIBRARY.
#define CLIENT_LIBRARY_FUNCTION(result, name, parameters, arguments)                                         \
    extern "C" result name parameters {                                                                      \
        static const auto forward = reinterpret_cast<decltype(&name)>(Library().Function(#name));            \
        return forward arguments;                                                                            \
    }
