#pragma once

#include <QStringList>
#include <ibase.h>
#include <memory>
#include <vector>

// An extended SQL descriptor area (version 1) with the data and null-indicator buffers of its
// entries. It owns all of them; a new allocation releases the old one.
class XsqlDa {
public:
    XsqlDa() = default;

    // An empty area for n entries.
    void allocate(int entries);
    void release();

    XSQLDA* get() const { return m_area.get(); }
    // Entries the statement has (sqld) and entries allocated (sqln).
    int used() const { return m_area ? m_area->sqld : 0; }
    int allocated() const { return m_area ? m_area->sqln : 0; }
    const XSQLVAR& at(int index) const { return m_area->sqlvar[index]; }

    // Data and indicator buffers for every described entry, as the fetch writes into them.
    void prepareBuffers();
    bool hasBuffers() const { return !m_data.empty(); }

    // Every parameter as text in the value's UTF-8 form, which the server converts to the
    // parameter's type; a parameter without a value is passed as NULL.
    void bindTexts(const QStringList& values);

private:
    struct Deleter {
        void operator()(XSQLDA* area) const { ::operator delete(area); }
    };
    std::unique_ptr<XSQLDA, Deleter> m_area;
    std::vector<std::vector<char>> m_data;
    std::vector<short> m_indicators;
};
