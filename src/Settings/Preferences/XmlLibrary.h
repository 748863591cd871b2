#pragma once

// One use of the XML library: initialises it when made and terminates it when destroyed. The
// library counts its initialisations, so several stores (and other users) can live at once; the
// last one to go shuts it down.
class XmlLibraryUse {
public:
    XmlLibraryUse();
    ~XmlLibraryUse();
    XmlLibraryUse(const XmlLibraryUse&) = delete;
    XmlLibraryUse& operator=(const XmlLibraryUse&) = delete;

    // False when the library refused to start; nothing may then parse or write.
    bool isReady() const { return m_ready; }

private:
    bool m_ready = false;
};
