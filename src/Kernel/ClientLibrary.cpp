#include "Kernel/ClientLibrary.h"

#include <QtGlobal>
#include <dlfcn.h>

ClientLibrary::ClientLibrary(const char* fileName, const char* systemName)
    : m_fileName(fileName), m_systemName(systemName) {}

void* ClientLibrary::Function(const char* name) {
    std::call_once(m_opened, [this] {
        // Global, as a library the program is linked with: the library's own plug-ins (login
        // methods, drivers) find its symbols. Never closed: the library may have started threads.
        m_handle = dlopen(m_fileName, RTLD_NOW | RTLD_GLOBAL);
        if (m_handle == nullptr) {
            const char* reason = dlerror();
            m_failure = reason != nullptr ? reason : "unknown reason";
        }
    });
    if (m_handle == nullptr) {
        qFatal("The %s client library %s could not be loaded: %s", m_systemName, m_fileName,
               m_failure.constData());
    }
    void* function = dlsym(m_handle, name);
    if (function == nullptr) {
        qFatal("The %s client library %s has no function %s", m_systemName, m_fileName, name);
    }
    return function;
}
