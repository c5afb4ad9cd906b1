# Every deliverable is one source file <name>.cpp in its problem folder, built alone to an
# executable called <name>. Extra arguments are compile options of that deliverable only.
add_custom_target(deliverables)

function(add_deliverable name)
    add_executable(${name} ${name}.cpp)
    target_compile_options(${name} PRIVATE -Wall -Wextra
        # __FILE__ in assertion reports names the source file, not the build machine's path.
        -ffile-prefix-map=${CMAKE_CURRENT_SOURCE_DIR}/=
        ${ARGN})
    add_dependencies(deliverables ${name})
endfunction()
