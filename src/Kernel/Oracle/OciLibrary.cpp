#include "Kernel/Oracle/OciLibrary.h"

#include "platform/RegistryText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>
#include <map>
#include <mutex>

namespace {

const QString DefaultLibraryName = QStringLiteral("libclntsh.so");
// The versioned names of the client releases, newest first.
const char* const VersionSuffixes[] = {".23.1", ".21.1", ".19.1", ".18.1", ".12.1", ".11.1"};

template <typename Fn> Fn lookUp(void* handle, const char* name) {
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

template <typename Fn> bool resolve(void* handle, const char* name, Fn& target, QString& missing) {
    target = lookUp<Fn>(handle, name);
    if (!target)
        missing = QString::fromLatin1(name);
    return target != nullptr;
}

QString tr(const char* text) {
    return QCoreApplication::translate("OciLibrary", text);
}

} // namespace

QStringList OciLibrary::candidates() {
    QString configured;
    if (RegistryText::read(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                           QStringLiteral("OracleClientLibrary"), configured) &&
        !configured.trimmed().isEmpty())
        return {configured.trimmed()};
    QStringList paths;
    const QString home = qEnvironmentVariable("ORACLE_HOME");
    if (!home.isEmpty())
        paths << QDir(home).filePath(QStringLiteral("lib/") + DefaultLibraryName);
    paths << DefaultLibraryName;
    for (const char* suffix : VersionSuffixes)
        paths << DefaultLibraryName + QLatin1String(suffix);
    return paths;
}

std::shared_ptr<const OciLibrary> OciLibrary::current() {
    static std::mutex lock;
    static std::map<QStringList, std::shared_ptr<const OciLibrary>> loaded;
    const QStringList paths = candidates();
    std::lock_guard guard(lock);
    auto it = loaded.find(paths);
    if (it != loaded.end())
        return it->second;
    std::shared_ptr<const OciLibrary> library(new OciLibrary(paths));
    // A failed load is tried again next time: the user may install the client meanwhile.
    if (library->isLoaded())
        loaded.emplace(paths, library);
    return library;
}

OciLibrary::OciLibrary(const QStringList& candidates) {
    QStringList reasons;
    for (const QString& path : candidates) {
        const QString reason = load(path);
        if (reason.isEmpty()) {
            m_path = path;
            return;
        }
        reasons << tr("\"%1\" (%2)").arg(path, reason);
    }
    m_failure = tr("The Oracle client library could not be loaded. Tried: %1")
                    .arg(reasons.join(QStringLiteral("; ")));
}

QString OciLibrary::load(const QString& path) {
    // Never closed again, not even when a call is missing: a client may have started threads.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        return reason ? QString::fromLocal8Bit(reason) : tr("unknown reason");
    }
    m_handle = handle;
    const QString missing = resolveAll();
    if (missing.isEmpty())
        return {};
    m_handle = nullptr;
    m_functions = {};
    return tr("%1 is missing").arg(missing);
}

QString OciLibrary::resolveAll() {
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
                          resolve(m_handle, "OCIStmtPrepare2", f.stmtPrepare2, missing) &&
                          resolve(m_handle, "OCIStmtRelease", f.stmtRelease, missing) &&
                          resolve(m_handle, "OCIBindByPos", f.bindByPos, missing) &&
                          resolve(m_handle, "OCIParamGet", f.paramGet, missing) &&
                          resolve(m_handle, "OCIDefineByPos", f.defineByPos, missing) &&
                          resolve(m_handle, "OCIStmtExecute", f.stmtExecute, missing) &&
                          resolve(m_handle, "OCIStmtFetch2", f.stmtFetch2, missing) &&
                          resolve(m_handle, "OCIBreak", f.breakCall, missing) &&
                          resolve(m_handle, "OCIErrorGet", f.errorGet, missing);
    if (!complete)
        return missing;
    f.defineByPos2 = lookUp<Oci::DefineByPos2Fn>(m_handle, "OCIDefineByPos2");
    return {};
}
