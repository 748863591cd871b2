#pragma once

#include "Kernel/Oracle/OciLibrary.h"

#include <memory>
#include <utility>

// Owns one handle of the client library and gives it back with the library's own call: a
// statement from the prepare call with the release call (with the error handle given, which
// must outlive it), any other handle with the free call.
class OciHandle {
public:
    OciHandle() = default;
    OciHandle(std::shared_ptr<const OciLibrary> library, void* handle, Oci::ub4 type,
              Oci::OCIError* releaseError = nullptr)
        : m_library(std::move(library)), m_handle(handle), m_type(type), m_releaseError(releaseError) {}
    ~OciHandle() { reset(); }
    OciHandle(OciHandle&& other) noexcept { *this = std::move(other); }
    OciHandle& operator=(OciHandle&& other) noexcept {
        if (this != &other) {
            reset();
            m_library = std::move(other.m_library);
            m_handle = std::exchange(other.m_handle, nullptr);
            m_type = other.m_type;
            m_releaseError = other.m_releaseError;
        }
        return *this;
    }

    template <typename T> T* as() const { return static_cast<T*>(m_handle); }
    void* get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

    void reset() {
        if (m_handle && m_library) {
            if (m_type == Oci::HtypeStmt)
                m_library->calls().stmtRelease(as<Oci::OCIStmt>(), m_releaseError, nullptr, 0, Oci::Default);
            else
                m_library->calls().handleFree(m_handle, m_type);
        }
        m_handle = nullptr;
    }

    // Allocates a handle of the type below the parent; an empty handle when that fails.
    static OciHandle allocate(const std::shared_ptr<const OciLibrary>& library, const void* parent,
                              Oci::ub4 type) {
        void* handle = nullptr;
        if (library->calls().handleAlloc(parent, &handle, type, 0, nullptr) != Oci::Success)
            return {};
        return {library, handle, type};
    }

private:
    std::shared_ptr<const OciLibrary> m_library;
    void* m_handle = nullptr;
    Oci::ub4 m_type = 0;
    Oci::OCIError* m_releaseError = nullptr;
};
