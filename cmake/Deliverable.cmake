# Every deliverable is one source file <name>.cpp in its problem folder, built alone to an
# executable called <name>. Extra arguments are compile options of that deliverable only.
function(add_deliverable name)
    add_executable(${name} ${name}.cpp)
    target_compile_options(${name} PRIVATE -Wall -Wextra
        # __FILE__ in assertion reports names the source file, not the build machine's path.
        -ffile-prefix-map=${CMAKE_CURRENT_SOURCE_DIR}/=
        ${ARGN})
endfunction()

# Generators also include "testlib.h": the package's own header by default, or a real testlib from the
# directory given with -DPACKAGE_TESTLIB_DIR=<dir holding testlib.h>.
set(PACKAGE_TESTLIB_DIR "${CMAKE_SOURCE_DIR}/testlib" CACHE PATH "Directory with the testlib.h the generators use")
if(NOT EXISTS "${PACKAGE_TESTLIB_DIR}/testlib.h")
    message(FATAL_ERROR "PACKAGE_TESTLIB_DIR=${PACKAGE_TESTLIB_DIR} holds no testlib.h")
endif()

function(add_generator name)
    add_deliverable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE ${PACKAGE_TESTLIB_DIR})
endfunction()
