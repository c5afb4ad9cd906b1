# testlib-probe: drives the testlib header the generators are built with (see testlib_probe.cpp).
add_executable(testlib-probe ${CMAKE_CURRENT_SOURCE_DIR}/testlib_probe.cpp)
target_include_directories(testlib-probe PRIVATE ${PACKAGE_TESTLIB_DIR})
target_compile_options(testlib-probe PRIVATE -Wall -Wextra)
foreach(test_program testlib_test generators_test)
    if(TARGET ${test_program})
        add_dependencies(${test_program} testlib-probe)
    endif()
endforeach()
