/*
 * Moves the options between an APrefDialog and the Dialog section of the document by driving one
 * tree walker through nested constant tables. OperateDialogPreferences puts the walker behind the
 * root and starts OptionWalk on the outermost table; a step whose name matches the current node
 * either looks up options or runs a nested loop. All loops share the walker's position, so an
 * outer loop goes on from where the inner one stopped and no loop steps back. The direction is
 * only handed through to the lookup, so reading and writing take the same path.
 */
#include "Settings/Preferences/OptionWalk.h"

#include "Settings/Preferences/XmlText.h"

#include <span>

using namespace xercesc;

namespace {

// Ties an option's index in APrefDialog to the element that holds it. The name is null where the
// group element itself leads to the value.
struct OptionElement {
    int index;
    const XMLCh* name;
};

// Declared ahead because steps and loops refer to each other: a step may point to a nested loop,
// and a loop is a list of steps.
struct WalkLoop;

enum class StepKind {
    Lookups,    // move on one node, then look up the options by name
    Loop,       // move on one node and run the nested loop from there
    NodeLookup, // the value is the node behind this element
};

// What a loop does when the node under the walker has the step's name.
struct WalkStep {
    const XMLCh* element;
    StepKind kind;
    std::span<const OptionElement> options = {};
    const WalkLoop* loop = nullptr;
    // Set on the last group of a section. Without it the loop would run on through the following
    // sections, and the outer loop would never see them.
    bool endsLoop = false;
};

struct WalkLoop {
    std::span<const WalkStep> steps;
};

// Across all these tables each index from 0 to 63 appears exactly once; a repeated index would
// make two elements share one option.
constexpr OptionElement NavigatorTree[] = {{3, u"CheckChild"}, {4, u"ShowCount"}};
constexpr OptionElement Browser[] = {{5, u"GetAllFields"}};
// The order is that of the lookups, not of the indices: 1 and 2 come before 0. Since each lookup
// searches on from the last one, sorting the entries by index would break the match with the file.
constexpr OptionElement Misc[] = {
    {1, u"ConnectAtStartup"}, {2, u"StartupDatabase"},           {0, u"OracleDateFormat"},
    {6, u"WatchDog"},         {7, u"SimulateToolbarBackground"}, {8, u"DrawWindowsXPMenuStyle"},
    {9, u"FirstTime"},        {10, u"ProfileInMilliseconds"},    {11, u"CheckInternet"},
    {12, u"OnlyOneInstance"}, {13, u"AlwaysMaximizedViews"},
};
constexpr OptionElement OutputWindow[] = {{14, u"FontType"}, {15, u"FontHeight"}};
constexpr OptionElement SyntaxHighlighting[] = {{16, u"Comments"},  {17, u"Keywords"},
                                                {18, u"Strings"},   {19, u"Numbers"},
                                                {20, u"Operators"}, {21, u"Preprocessors"}};
constexpr OptionElement EditorFont[] = {{22, u"FontType"}, {23, u"FontHeight"}};
constexpr OptionElement SourceType[] = {
    {24, u"ASP"},        {25, u"VisualBasic"}, {26, u"Batch"},       {27, u"CPlusPlus"},
    {28, u"AutocadDCL"}, {29, u"Fortran"},     {30, u"HTML"},        {31, u"InstallShield"},
    {32, u"Java"},       {33, u"JSP"},         {34, u"AutocadLISP"}, {35, u"Pascal"},
    {36, u"Perl"},       {37, u"PHP"},         {38, u"PLSQL"},       {39, u"Python"},
    {40, u"Resources"},  {41, u"REXX"},        {42, u"SGML"},        {43, u"ShellScript"},
    {44, u"SIOD"},       {45, u"SQL"},         {46, u"TCL"},         {47, u"TEX"},
};
constexpr OptionElement Tabs[] = {
    {48, u"InsertTabs"}, {49, u"InsertSpaces"}, {50, u"Size"}, {51, u"ShowTabs"}};
constexpr OptionElement IndentBrackets[] = {{52, u"No"}, {53, u"AnsiStyle"}, {54, u"GnuStyle"}};
// NodeLookup uses only the index, so the name stays null.
constexpr OptionElement AutoIndent[] = {{55, nullptr}};
constexpr OptionElement EndOfLine[] = {{56, u"Auto"}, {57, u"DOS"}, {58, u"UNIX"}, {59, u"MAC"}};
constexpr OptionElement WordWrapping[] = {{60, nullptr}};
constexpr OptionElement ShowSelectionMargin[] = {{61, nullptr}};
constexpr OptionElement BackspaceAtStartOfLine[] = {{62, nullptr}};
constexpr OptionElement SpaceBeforeLeftParanthese[] = {{63, nullptr}};

constexpr WalkStep GeneralSteps[] = {
    {u"NavigatorTree", StepKind::Lookups, NavigatorTree},
    {u"Browser", StepKind::Lookups, Browser},
    {u"Misc", StepKind::Lookups, Misc, nullptr, true},
};
// Editor names a font group here and a whole section in DialogSteps. Ending the loop at this one
// leaves the later Editor element to the Dialog loop.
constexpr WalkStep FontsAndColorsSteps[] = {
    {u"OutputWindow", StepKind::Lookups, OutputWindow},
    {u"SyntaxHighlighting", StepKind::Lookups, SyntaxHighlighting},
    {u"Editor", StepKind::Lookups, EditorFont, nullptr, true},
};
constexpr WalkStep IndentationSteps[] = {
    {u"Tabs", StepKind::Lookups, Tabs},
    {u"IndentBrackets", StepKind::Lookups, IndentBrackets},
    {u"AutoIndent", StepKind::NodeLookup, AutoIndent, nullptr, true},
};
// Has no end of its own: it runs to the end of the document.
constexpr WalkStep CompatibilitySteps[] = {
    {u"EndOfLine", StepKind::Lookups, EndOfLine},
    {u"WordWrapping", StepKind::NodeLookup, WordWrapping},
    {u"ShowSelectionMargin", StepKind::NodeLookup, ShowSelectionMargin},
    {u"BackspaceAtStartOfLine", StepKind::NodeLookup, BackspaceAtStartOfLine},
    {u"SpaceBeforeLeftParanthese", StepKind::NodeLookup, SpaceBeforeLeftParanthese},
};

constexpr WalkLoop General{GeneralSteps};
constexpr WalkLoop FontsAndColors{FontsAndColorsSteps};
constexpr WalkLoop Indentation{IndentationSteps};
constexpr WalkLoop Compatibility{CompatibilitySteps};

// Compatibility has to be the last section in the file, because its loop uses up the rest of the
// document and the outer loops then find no further node.
constexpr WalkStep EditorSteps[] = {
    {u"SourceType", StepKind::Lookups, SourceType},
    {u"Indentation", StepKind::Loop, {}, &Indentation},
    {u"Compatibility", StepKind::Loop, {}, &Compatibility},
};
constexpr WalkLoop Editor{EditorSteps};

constexpr WalkStep DialogSteps[] = {
    {u"General", StepKind::Loop, {}, &General},
    {u"FontsAndColors", StepKind::Loop, {}, &FontsAndColors},
    {u"Editor", StepKind::Loop, {}, &Editor},
};
constexpr WalkLoop Dialog{DialogSteps};

constexpr WalkStep TopSteps[] = {{u"Dialog", StepKind::Loop, {}, &Dialog}};
constexpr WalkLoop Top{TopSteps};

class OptionWalk {
public:
    OptionWalk(DOMTreeWalker* walker, PreferenceLookup& lookup, APrefDialog& options, int direction)
        : m_walker(walker), m_lookup(lookup), m_options(options), m_direction(direction) {}

    // Examines the node under the walker, then moves on one node, until a step ends the loop or
    // the document ends.
    void run(const WalkLoop& loop) {
        // Starts with the current node, not the next one, because the caller has already moved
        // onto the first node to examine.
        for (DOMNode* node = m_walker->getCurrentNode(); node; node = m_walker->nextNode()) {
            const WalkStep* step = stepFor(loop, node);
            if (!step)
                continue;
            perform(*step, node);
            if (step->endsLoop)
                return;
        }
    }

private:
    static const WalkStep* stepFor(const WalkLoop& loop, const DOMNode* node) {
        for (const WalkStep& step : loop.steps)
            if (XmlText::hasName(node, step.element))
                return &step;
        return nullptr;
    }

    void perform(const WalkStep& step, DOMNode* element) {
        switch (step.kind) {
        case StepKind::Lookups:
            // Leaves the group element itself, so that the lookups start with the node after it.
            m_walker->nextNode();
            for (const OptionElement& option : step.options)
                m_lookup.GetOrPut(m_direction, m_options[option.index], option.name);
            break;
        case StepKind::Loop:
            if (m_walker->nextNode())
                run(*step.loop);
            break;
        case StepKind::NodeLookup:
            // This overload takes the element found by the walk instead of a name. It uses the
            // first option only, so a NodeLookup step needs a non-empty options table.
            m_lookup.GetOrPut(m_direction, element, m_options[step.options.front().index]);
            break;
        }
    }

    DOMTreeWalker* m_walker;
    PreferenceLookup& m_lookup;
    APrefDialog& m_options;
    int m_direction;
};

} // namespace

void OperateDialogPreferences(DOMTreeWalker* walker, PreferenceLookup& lookup, APrefDialog& options,
                              int direction) {
    if (!walker)
        return;
    // Going back to the root makes each walk independent of where an earlier one left the walker.
    walker->setCurrentNode(walker->getRoot());
    walker->nextNode();
    OptionWalk(walker, lookup, options, direction).run(Top);
}
