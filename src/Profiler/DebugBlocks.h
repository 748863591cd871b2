#pragma once

// The PL/SQL blocks the debugger runs on its debug session to drive the server's debugging
// package DBMS_DEBUG. Each is one line of text; its placeholders are bound by position in the
// order noted beside it, every value (session id, unit and variable names) bound, never pasted.
// Output placeholders read back as decimal text; a block's handler assigns every output, so an
// exception inside it never leaves a value from an earlier run behind.
namespace DebugBlocks {

// The continue blocks differ only in their break flags; they report the event they stopped at.
#define KORVANE_CONTINUE_HEAD                                                                                \
    "DECLARE    breakflags BINARY_INTEGER;    info DBMS_DEBUG.runtime_info;    proginfo "                    \
    "DBMS_DEBUG.program_info; "                                                                              \
    "BEGIN    breakflags := "
#define KORVANE_CONTINUE_TAIL                                                                                \
    ";    :1 := DBMS_DEBUG.CONTINUE(info, breakflags, DBMS_DEBUG.info_getLineinfo);    :2 := info.Line#;   " \
    " :3 "                                                                                                   \
    ":= info.Terminated;    :4 := info.Reason;    proginfo := info.Program;    :5 := proginfo.Name;    :6 "  \
    ":= "                                                                                                    \
    "proginfo.Owner;    :7 := proginfo.Line#;    :8 := proginfo.Namespace; END;"

// Binds: the target's debug session id.
inline constexpr char Attach[] = "BEGIN DBMS_DEBUG.ATTACH_SESSION(:1); END;";

// Binds: result, line, terminated, reason.
inline constexpr char Synchronize[] =
    "DECLARE    info DBMS_DEBUG.runtime_info;    nLine BINARY_INTEGER;    nOer  NUMBER; BEGIN    :1 := "
    "DBMS_DEBUG.SYNCHRONIZE(info, DBMS_DEBUG.info_getLineinfo);    :2 := info.Line#;    :3 := "
    "info.Terminated;    "
    ":4 := info.Reason; END;";

// The continue blocks' binds: result, line, terminated, reason, unit name, owner, program line
// (bound, not read), namespace.
// Step into: the next line, into every call, at exceptions and handlers.
inline constexpr char StepInto[] = KORVANE_CONTINUE_HEAD
    "DBMS_DEBUG.break_exception+DBMS_DEBUG.break_any_call+                  "
    "DBMS_DEBUG.break_next_line+                  DBMS_DEBUG.break_handler" KORVANE_CONTINUE_TAIL;
// Step over: the next line of the current frame or a caller's, running calls through.
inline constexpr char StepOver[] = KORVANE_CONTINUE_HEAD
    "DBMS_DEBUG.break_exception+DBMS_DEBUG.break_next_line+DBMS_DEBUG.break_handler" KORVANE_CONTINUE_TAIL;
// Run: only breakpoints stop.
inline constexpr char RunFree[] = KORVANE_CONTINUE_HEAD "0" KORVANE_CONTINUE_TAIL;
// The profiler's step: every line, call, return, exception and handler.
inline constexpr char ProfileStep[] =
    KORVANE_CONTINUE_HEAD "DBMS_DEBUG.break_exception+DBMS_DEBUG.break_any_call+                  "
                          "DBMS_DEBUG.break_return+DBMS_DEBUG.break_next_line+                  "
                          "DBMS_DEBUG.break_any_return+DBMS_DEBUG.break_handler" KORVANE_CONTINUE_TAIL;

#undef KORVANE_CONTINUE_HEAD
#undef KORVANE_CONTINUE_TAIL

// Binds: result, line, terminated, reason (none read).
inline constexpr char Abort[] =
    "DECLARE    info DBMS_DEBUG.runtime_info;    breakflags BINARY_INTEGER;    info_requested  "
    "BINARY_INTEGER := "
    "NULL; BEGIN    breakflags := DBMS_DEBUG.abort_execution;    :1 := DBMS_DEBUG.CONTINUE(info, breakflags, "
    "info_requested);    :2 := info.Line#;    :3 := info.Terminated;    :4 := info.Reason; END;";

// Binds: line (decimal text), namespace, owner, unit name, result ("1" set), breakpoint number.
inline constexpr char SetBreakpoint[] =
    "DECLARE    info       DBMS_DEBUG.program_info;    line       BINARY_INTEGER;    breakpoint "
    "BINARY_INTEGER;    "
    "funcret    BINARY_INTEGER; BEGIN    line  := :1;    info.namespace := :2;    info.owner     := :3;      "
    "info.name      := :4;      info.dblink    := NULL;    info.line#     := line;    funcret := "
    "DBMS_DEBUG.set_breakpoint(info, line, breakpoint);    IF funcret = DBMS_DEBUG.success THEN       "
    "funcret := "
    "1;    ELSE       funcret := 0;    END IF;    :5 := funcret;    :6 := breakpoint; EXCEPTION    WHEN "
    "OTHERS "
    "THEN       :5 := 0;       :6 := NULL; END;";

// Binds: breakpoint number (decimal text), result ("1" deleted).
inline constexpr char DeleteBreakpoint[] =
    "DECLARE    breakpoint BINARY_INTEGER;    funcret    BINARY_INTEGER; BEGIN    breakpoint  := :1;    "
    "funcret := "
    "DBMS_DEBUG.delete_breakpoint(breakpoint);    IF funcret = DBMS_DEBUG.success THEN       funcret := 1;   "
    " "
    "ELSE       funcret := 0;    END IF;    :2 := funcret; EXCEPTION    WHEN OTHERS THEN       :2 := 0; END;";

// The value blocks answer 1 for a value, 2 to 6 for the package's bogus frame, no debug
// information, no such object, unknown type and null value, any other package code as it is,
// and 0 when the block itself raised. The value may be as long as PL/SQL allows.
// Binds: variable name, frame number, result, value.
inline constexpr char FrameValue[] =
    "DECLARE    handle     DBMS_DEBUG.program_info;    variable_name  VARCHAR2(200);    scalar_value   "
    "VARCHAR2(32767);    frame#         BINARY_INTEGER;    funcret        BINARY_INTEGER; BEGIN    "
    "variable_name    "
    ":= :1;    frame#           := :2;    funcret          := 0;    funcret := "
    "DBMS_DEBUG.get_value(variable_name, "
    "frame#, scalar_value, NULL);    IF funcret = DBMS_DEBUG.success THEN       funcret := 1;    ELSIF "
    "funcret = "
    "DBMS_DEBUG.error_bogus_frame THEN       funcret := 2;    ELSIF funcret = DBMS_DEBUG.error_no_debug_info "
    "THEN "
    "      funcret := 3;    ELSIF funcret = DBMS_DEBUG.error_no_such_object THEN       funcret := 4;    "
    "ELSIF "
    "funcret = DBMS_DEBUG.error_unknown_type THEN       funcret := 5;    ELSIF funcret = "
    "DBMS_DEBUG.error_nullvalue "
    "THEN       funcret := 6;    END IF;    :3 := funcret;    :4 := scalar_value; EXCEPTION    WHEN OTHERS "
    "THEN   "
    "    :3 := 0;       :4 := NULL; END;";
// Binds: owner, unit name, namespace, variable name, result, value.
inline constexpr char PackageValue[] =
    "DECLARE    handle     DBMS_DEBUG.program_info;    variable_name  VARCHAR2(200);    scalar_value   "
    "VARCHAR2(32767);    funcret        BINARY_INTEGER; BEGIN    handle.Owner     := :1;    handle.Name      "
    ":= :2;  "
    "  handle.namespace := :3;    variable_name    := :4;    funcret          := 0;    funcret := "
    "DBMS_DEBUG.get_value(variable_name, handle, scalar_value, NULL);    IF funcret = DBMS_DEBUG.success "
    "THEN       "
    "funcret := 1;    ELSIF funcret = DBMS_DEBUG.error_bogus_frame THEN       funcret := 2;    ELSIF funcret "
    "= "
    "DBMS_DEBUG.error_no_debug_info THEN       funcret := 3;    ELSIF funcret = "
    "DBMS_DEBUG.error_no_such_object "
    "THEN       funcret := 4;    ELSIF funcret = DBMS_DEBUG.error_unknown_type THEN       funcret := 5;    "
    "ELSIF "
    "funcret = DBMS_DEBUG.error_nullvalue THEN       funcret := 6;    END IF;    :5 := funcret;    :6 := "
    "scalar_value; EXCEPTION    WHEN OTHERS THEN       :5 := 0;       :6 := NULL; END;";

// Binds: the listing, one line per frame, deepest first.
inline constexpr char Backtrace[] =
    "DECLARE    lines          VARCHAR2(32767); BEGIN    DBMS_DEBUG.print_backtrace(lines);    :1 := lines; "
    "EXCEPTION    WHEN OTHERS THEN       lines := 'error in print_backtrace';       :1 := lines; END;";

inline constexpr char Detach[] = "BEGIN    DBMS_DEBUG.DETACH_SESSION; END;";

// The room of an output bind that receives a value or a listing: PL/SQL's longest text.
inline constexpr int LongOutput = 32767;

} // namespace DebugBlocks
