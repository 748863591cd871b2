#pragma once

#include "Kernel/Oracle/OciDeclarations.h"

#include <QString>
#include <memory>

// The Oracle client library, loaded at run time. Which file is loaded: the registry value
// "OracleClientLibrary" of "Software\Korvane" when it is set, else libclntsh.so below
// $ORACLE_HOME/lib when that exists, else libclntsh.so from the normal library search
// (LD_LIBRARY_PATH included). A library that cannot be loaded affects only the Oracle logons.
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
        Oci::StmtPrepareFn stmtPrepare = nullptr;
        Oci::BindByPosFn bindByPos = nullptr;
        Oci::ParamGetFn paramGet = nullptr;
        Oci::DefineByPosFn defineByPos = nullptr;
        Oci::StmtExecuteFn stmtExecute = nullptr;
        Oci::StmtFetch2Fn stmtFetch2 = nullptr;
        Oci::BreakFn breakCall = nullptr;
        Oci::ResetFn reset = nullptr;
        Oci::ErrorGetFn errorGet = nullptr;
    };

    ~OciLibrary();
    OciLibrary(const OciLibrary&) = delete;
    OciLibrary& operator=(const OciLibrary&) = delete;

    // The library of the current settings; loaded once per path and kept for the run. Never null:
    // a library that failed to load answers isLoaded() false and tells why.
    static std::shared_ptr<const OciLibrary> current();
    // The file the settings name.
    static QString configuredPath();

    bool isLoaded() const { return m_handle != nullptr; }
    const QString& path() const { return m_path; }
    // Why the library is not usable, naming it; empty when it is loaded.
    const QString& failure() const { return m_failure; }
    const Functions& calls() const { return m_functions; }

private:
    explicit OciLibrary(const QString& path);
    bool resolveAll();

    QString m_path;
    QString m_failure;
    void* m_handle = nullptr;
    Functions m_functions;
};
