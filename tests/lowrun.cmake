# Process-clock stand-in preloaded into the time-budgeted lowrun programs by lowrun_test.
add_library(lowrun_clock MODULE lowrun_clock.cpp)
set_target_properties(lowrun_clock PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_compile_options(lowrun_clock PRIVATE -Wall -Wextra)
add_dependencies(lowrun_test lowrun_clock)
target_compile_definitions(lowrun_test PRIVATE LOWRUN_CLOCK_LIB="$<TARGET_FILE:lowrun_clock>")
