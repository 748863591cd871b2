#pragma once

#include "platform/TemplateIds.h"

#include <span>

// One row of the template table: the resource id, the three classes that make a window of the
// kind, the document name and file extension of its template string, whether its editor
// reserves the wide left margin for profiler timings and breakpoints, and the part of the
// program that brings the kind's window (named when that part is missing).
struct DocTemplateRow {
    TemplateKind kind;
    int id;
    const char* document;
    const char* frame;
    const char* view;
    const char* documentName; // empty for the user forms, whose string is a message text
    const char* extension;
    bool wideMargin;
    const char* part; // translated in the context "ADocTemplates"
};

// All 41 rows in registration order; row i is TemplateKind i.
std::span<const DocTemplateRow> DocTemplateRows();
const DocTemplateRow& DocTemplateRowOf(TemplateKind kind);
