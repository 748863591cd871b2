#include "Settings/Preferences/XmlWriter.h"

#include "PreferenceFolder.h"
#include "Settings/Preferences/PreferenceDocument.h"
#include "Settings/Preferences/XmlLibrary.h"

#include <gtest/gtest.h>

namespace {

QByteArray saved(const QByteArray& file) {
    PreferenceDocument document;
    EXPECT_EQ(document.parseBytes(file), PreferenceDocument::ParseResult::Parsed) << file.constData();
    return document.serialize().value_or("(no output)");
}

class PreferencesWriter : public ::testing::Test {
    XmlLibraryUse m_library;
};

} // namespace

TEST_F(PreferencesWriter, WritesTheTreeAsParsed) {
    struct Case {
        const char* what;
        QByteArray file;
        QByteArray written;
    };
    const Case cases[] = {
        {"declaration closed by CR LF, encoding kept, layout kept, no line break at the end",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<r>\n\t<a>\xE4</a>\n</r>\n",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<r>\n\t<a>\xE4</a>\n</r>"},
        {"a character the encoding lacks becomes a character reference",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>&#x20AC;</r>",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<r>&#x20AC;</r>"},
        {"without declaration: none is written, UTF-8", "<r>\xC3\xA4</r>", "<r>\xC3\xA4</r>"},
        {"an old 8-bit file without declaration is read as Latin-1", "<r>\xE4</r>", "<r>\xC3\xA4</r>"},
        {"a declaration without encoding names the encoding written", "<?xml version=\"1.0\"?><r/>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<r/>"},
        {"standalone kept", "<?xml version='1.0' encoding='UTF-8' standalone='yes'?><r/>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<r/>"},
        {"escapes in text and attributes", "<r a=\"x&quot;y&amp;\">&amp;&lt;b&gt;</r>",
         "<r a=\"x&quot;y&amp;\">&amp;&lt;b&gt;</r>"},
        {"element without children in the short form", "<r><a></a><b/></r>", "<r><a/><b/></r>"},
        {"comments, instructions and CDATA kept; no blank in an instruction without data",
         "<!--c--><?pi?><r><?t d?><![CDATA[x<y]]></r><!--e-->",
         "<!--c--><?pi?><r><?t d?><![CDATA[x<y]]></r><!--e-->"},
        {"document type with its internal subset; entities expanded",
         "<!DOCTYPE r [<!ELEMENT r (#PCDATA)><!ENTITY e \"expanded\">]>\n<r>&e; &amp;</r>",
         "<!DOCTYPE r[<!ELEMENT r (#PCDATA)><!ENTITY e \"expanded\">]><r>expanded &amp;</r>"},
        {"a name, text or instruction beginning with U+FEFF keeps it",
         "<?\xEF\xBB\xBF d?><r><\xEF\xBB\xBF"
         "a>\xEF\xBB\xBF"
         "t</\xEF\xBB\xBF"
         "a></r>",
         "<?\xEF\xBB\xBF d?><r><\xEF\xBB\xBF"
         "a>\xEF\xBB\xBF"
         "t</\xEF\xBB\xBF"
         "a></r>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saved(c.file), c.written) << c.what;
}

TEST_F(PreferencesWriter, SavingASavedFileChangesNothing) {
    const QByteArray once = saved(PreferenceFolder::installedFile());
    EXPECT_TRUE(once.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Preferences>"));
    EXPECT_TRUE(once.contains("<StartupDatabase>&lt;none&gt;</StartupDatabase>"));
    EXPECT_EQ(saved(once), once);
}

TEST_F(PreferencesWriter, NoOutputWithoutATranscoder) {
    PreferenceDocument document;
    ASSERT_EQ(document.parseBytes("<r/>"), PreferenceDocument::ParseResult::Parsed);
    XmlDeclaration declaration;
    declaration.present = true;
    declaration.version = QStringLiteral("1.0");
    declaration.encoding = QStringLiteral("x-no-such-encoding");
    EXPECT_FALSE(XmlWriter::write(document.document(), declaration).has_value());
}
