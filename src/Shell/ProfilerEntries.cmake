# The line profiler's timings, kept by the application object (headless).
target_sources(korvane_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/ProfilerEntries.cpp)
