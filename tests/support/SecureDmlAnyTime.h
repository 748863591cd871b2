#pragma once

// HR's SECURE_DML as the sample schema holds it, line for line, but letting changes through at
// any hour: the tests that run or count its lines then answer the same on a Sunday evening as
// on a working day.
inline constexpr const char* SecureDmlAnyTime = "CREATE OR REPLACE PROCEDURE secure_dml\n"
                                                "IS\n"
                                                "BEGIN\n"
                                                "  -- Open at every hour in the tests.\n"
                                                "  IF 1 = 0\n"
                                                "     OR 1 = 0 THEN\n"
                                                "    raise_application_error(-20205, 'Staff "
                                                "records change during office hours only');\n"
                                                "  END IF;\n"
                                                "END secure_dml;";
