#pragma once

// A crash writes no core file unless the environment variable KORVANE_CORE_FILES is 1: a core
// file would hold the passwords of the open sessions and the key of the stored ones. The process
// is then also closed to debuggers of the same user. Called once at start-up.
void RefuseCoreFilesUnlessAsked();
