#pragma once

#include <QByteArray>
#include <xercesc/framework/XMLFormatter.hpp>

// Receives the formatter's encoded bytes. They are collected in memory and reach the file in one
// write, so a failure never leaves a half-written preference file.
class DOMPrintFormatTarget : public xercesc::XMLFormatTarget {
public:
    explicit DOMPrintFormatTarget(QByteArray& output) : m_output(output) {}

    void writeChars(const XMLByte* const toWrite, const XMLSize_t count,
                    xercesc::XMLFormatter* const) override {
        m_output.append(reinterpret_cast<const char*>(toWrite), qsizetype(count));
    }

private:
    QByteArray& m_output;
};
