#include "Kernel/Oracle/OciLibrary.h"

#include "platform/RegistryText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>
#include <map>
#include <mutex>

namespace {

const QString DefaultLibraryName = QStringLiteral("libclntsh.so");

template <typename Fn> bool resolve(void* handle, const char* name, Fn& target, QString& missing) {
    void* symbol = dlsym(handle, name);
    if (!symbol) {
        missing = QString::fromLatin1(name);
        return false;
    }
    target = reinterpret_cast<Fn>(symbol);
    return true;
}

} // namespace

QString OciLibrary::configuredPath() {
    QString path;
    if (RegistryText::read(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                           QStringLiteral("OracleClientLibrary"), path) &&
        !path.trimmed().isEmpty())
        return path.trimmed();
    const QString home = qEnvironmentVariable("ORACLE_HOME");
    if (!home.isEmpty()) {
        const QString candidate = QDir(home).filePath(QStringLiteral("lib/") + DefaultLibraryName);
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return DefaultLibraryName;
}

std::shared_ptr<const OciLibrary> OciLibrary::current() {
    static std::mutex lock;
    static std::map<QString, std::shared_ptr<const OciLibrary>> loaded;
    const QString path = configuredPath();
    std::lock_guard guard(lock);
    auto it = loaded.find(path);
    if (it != loaded.end())
        return it->second;
    std::shared_ptr<const OciLibrary> library(new OciLibrary(path));
    // A failed load is tried again next time: the user may install the client meanwhile.
    if (library->isLoaded())
        loaded.emplace(path, library);
    return library;
}

OciLibrary::OciLibrary(const QString& path) : m_path(path) {
    m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* reason = dlerror();
        m_failure = QCoreApplication::translate("OciLibrary",
                                                "The Oracle client library \"%1\" could not be loaded: %2")
                        .arg(path, QString::fromLocal8Bit(reason ? reason : "unknown reason"));
        return;
    }
    if (!resolveAll()) {
        dlclose(m_handle);
        m_handle = nullptr;
    }
}

OciLibrary::~OciLibrary() {
    if (m_handle)
        dlclose(m_handle);
}

bool OciLibrary::resolveAll() {
    QString missing;
    Functions& f = m_functions;
    const bool complete = resolve(m_handle, "OCIEnvNlsCreate", f.envNlsCreate, missing) &&
                          resolve(m_handle, "OCIHandleAlloc", f.handleAlloc, missing) &&
                          resolve(m_handle, "OCIHandleFree", f.handleFree, missing) &&
                          resolve(m_handle, "OCIDescriptorFree", f.descriptorFree, missing) &&
                          resolve(m_handle, "OCIServerAttach", f.serverAttach, missing) &&
                          resolve(m_handle, "OCIServerDetach", f.serverDetach, missing) &&
                          resolve(m_handle, "OCIAttrSet", f.attrSet, missing) &&
                          resolve(m_handle, "OCIAttrGet", f.attrGet, missing) &&
                          resolve(m_handle, "OCISessionBegin", f.sessionBegin, missing) &&
                          resolve(m_handle, "OCISessionEnd", f.sessionEnd, missing) &&
                          resolve(m_handle, "OCIStmtPrepare", f.stmtPrepare, missing) &&
                          resolve(m_handle, "OCIBindByPos", f.bindByPos, missing) &&
                          resolve(m_handle, "OCIParamGet", f.paramGet, missing) &&
                          resolve(m_handle, "OCIDefineByPos", f.defineByPos, missing) &&
                          resolve(m_handle, "OCIStmtExecute", f.stmtExecute, missing) &&
                          resolve(m_handle, "OCIStmtFetch2", f.stmtFetch2, missing) &&
                          resolve(m_handle, "OCIBreak", f.breakCall, missing) &&
                          resolve(m_handle, "OCIReset", f.reset, missing) &&
                          resolve(m_handle, "OCIErrorGet", f.errorGet, missing);
    if (!complete)
        m_failure = QCoreApplication::translate(
                        "OciLibrary", "The Oracle client library \"%1\" could not be loaded: %2 is missing")
                        .arg(m_path, missing);
    return complete;
}
