#include "Settings/Preferences/XmlLibrary.h"

#include <mutex>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>

namespace {
// Initialisation and termination change the library's global state.
std::mutex libraryLock;
} // namespace

XmlLibraryUse::XmlLibraryUse() {
    std::lock_guard lock(libraryLock);
    try {
        xercesc::XMLPlatformUtils::Initialize();
        m_ready = true;
    } catch (const xercesc::XMLException&) {
        m_ready = false;
    }
}

XmlLibraryUse::~XmlLibraryUse() {
    std::lock_guard lock(libraryLock);
    if (m_ready)
        xercesc::XMLPlatformUtils::Terminate();
}
