#pragma once

#include "Kernel/Oracle/OciDeclarations.h"

#include <QString>
#include <QStringList>
#include <memory>

// The Oracle client library, loaded at run time. Which file is loaded: the registry value
// "OracleClientLibrary" of "Software\Korvane" when it is set (that file alone), else the first
// that loads of libclntsh.so below $ORACLE_HOME/lib and then libclntsh.so and its versioned
// names through the normal library search (LD_LIBRARY_PATH included), since Instant Client
// installations often carry only the versioned ones. A library that cannot be loaded affects
// only the Oracle logons; a loaded one stays loaded for the run, because it starts threads of its
// own that must not lose their code.
class OciLibrary {
public:
    struct Functions {
        Oci::EnvNlsCreateFn envNlsCreate = nullptr;
        Oci::HandleAllocFn handleAlloc = nullptr;
        Oci::HandleFreeFn handleFree = nullptr;
        Oci::DescriptorFreeFn descriptorFree = nullptr;
        Oci::ServerAttachFn serverAttach = nullptr;
        Oci::ServerDetachFn serverDetach = nullptr;
        Oci::AttrSetFn attrSet = nullptr;
        Oci::AttrGetFn attrGet = nullptr;
        Oci::SessionBeginFn sessionBegin = nullptr;
        Oci::SessionEndFn sessionEnd = nullptr;
        Oci::StmtPrepare2Fn stmtPrepare2 = nullptr;
        Oci::StmtReleaseFn stmtRelease = nullptr;
        Oci::BindByPosFn bindByPos = nullptr;
        Oci::ParamGetFn paramGet = nullptr;
        Oci::DefineByPosFn defineByPos = nullptr;
        // Absent before release 12.1: large values are then defined through defineByPos, cut to
        // what its two-byte return length can report.
        Oci::DefineByPos2Fn defineByPos2 = nullptr;
        Oci::StmtExecuteFn stmtExecute = nullptr;
        Oci::StmtFetch2Fn stmtFetch2 = nullptr;
        Oci::BreakFn breakCall = nullptr;
        Oci::ErrorGetFn errorGet = nullptr;
    };

    OciLibrary(const OciLibrary&) = delete;
    OciLibrary& operator=(const OciLibrary&) = delete;

    // The library of the current settings; loaded once and kept for the run. Never null: a
    // library that failed to load answers isLoaded() false and tells why.
    static std::shared_ptr<const OciLibrary> current();
    // The files tried, in order, under the current settings.
    static QStringList candidates();

    bool isLoaded() const { return m_handle != nullptr; }
    const QString& path() const { return m_path; }
    // Why no library is usable, naming every file tried; empty when one is loaded.
    const QString& failure() const { return m_failure; }
    const Functions& calls() const { return m_functions; }

private:
    explicit OciLibrary(const QStringList& candidates);
    // Loads the file and looks up every call; the reason when that fails.
    QString load(const QString& path);
    QString resolveAll();

    QString m_path;
    QString m_failure;
    void* m_handle = nullptr;
    Functions m_functions;
};
