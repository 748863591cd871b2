#pragma once

#include <QString>

// The version texts of a program file. Programs here carry no version resource: the running
// program answers from the version record built into it, any other file with empty texts.
class CExecImageVersion {
public:
    // The running program.
    CExecImageVersion();
    explicit CExecImageVersion(const QString& fileName);
    virtual ~CExecImageVersion() = default;

    QString GetProductName() const { return Value(&Record::productName); }
    QString GetProductVersion() const { return Value(&Record::productVersion); }
    QString GetCompanyName() const { return Value(&Record::companyName); }
    QString GetCopyright() const { return Value(&Record::copyright); }
    QString GetComments() const { return Value(&Record::comments); }
    QString GetFileDescription() const { return Value(&Record::fileDescription); }
    QString GetFileVersion() const { return Value(&Record::fileVersion); }
    QString GetInternalName() const { return Value(&Record::internalName); }
    QString GetLegalTrademarks() const { return Value(&Record::legalTrademarks); }
    QString GetPrivateBuild() const { return Value(&Record::privateBuild); }
    QString GetSpecialBuild() const { return Value(&Record::specialBuild); }

    // The version texts of a program, one per key.
    struct Record {
        const char* productName;
        const char* productVersion;
        const char* companyName;
        const char* copyright;
        const char* comments;
        const char* fileDescription;
        const char* fileVersion;
        const char* internalName;
        const char* legalTrademarks;
        const char* privateBuild;
        const char* specialBuild;
    };

private:
    QString Value(const char* Record::*key) const;

    QString m_fileName;
    // Null for a file without version texts.
    const Record* m_record = nullptr;
};
