# Every Windows test is either listed (qv_listed_test, which qv_add_test calls) or needs a Wine
# session of its own (qv_own_session_test): a test added with a bare add_test stops the
# configuration, so that none is forgotten in the bundle. The build machine's own tests (the native
# tree's) never go into a bundle.
if(WIN32)
    get_property(listed GLOBAL PROPERTY QV_LISTED_TESTS)
    get_property(own_session GLOBAL PROPERTY QV_OWN_SESSION_TESTS)
    function(qv_check_tests_known directory)
        get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
        foreach(test IN LISTS tests)
            if(NOT test IN_LIST listed AND NOT test IN_LIST own_session)
                message(FATAL_ERROR "the test ${test} is neither listed (qv_listed_test) nor "
                    "marked as needing a Wine session of its own (qv_own_session_test)")
            endif()
        endforeach()
        get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
        foreach(subdirectory IN LISTS subdirectories)
            qv_check_tests_known(${subdirectory})
        endforeach()
    endfunction()
    qv_check_tests_known(${PROJECT_SOURCE_DIR})
endif()

# The test bundle of the cross-build, build/mingw/Quorvandel-tests: every listed test program, the
# files they need beside them (Quorvandel.exe as it was built, the one the release holds, less its
# signature when it is signed), the list tests.txt, and the runner run-tests.exe, which runs the
# list on any Windows. Remade whenever one of them changes, as part of every build, so that it is
# there before any test runs.
if(WIN32 AND NOT CMAKE_HOST_WIN32)
    set(bundle ${CMAKE_BINARY_DIR}/Quorvandel-tests)
    get_property(lines GLOBAL PROPERTY QV_LISTED_LINES)
    string(JOIN "\n" list_text ${lines})
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/tests.txt)
    file(GENERATE OUTPUT ${list_file} CONTENT "${list_text}\n")

    get_property(targets GLOBAL PROPERTY QV_BUNDLED_TARGETS)
    list(APPEND targets run-tests)
    list(REMOVE_DUPLICATES targets)
    set(files)
    foreach(target IN LISTS targets)
        list(APPEND files $<TARGET_FILE:${target}>)
    endforeach()
    # Made afresh, so that nothing of an earlier build (a test since removed) stays in it.
    add_custom_command(OUTPUT ${bundle}/tests.txt
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${bundle}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${bundle}
        COMMAND ${CMAKE_COMMAND} -E copy ${files} ${list_file} ${bundle}
        DEPENDS ${targets} ${list_file}
        COMMENT "The test bundle ${bundle}"
        VERBATIM)
    add_custom_target(qv_test_bundle ALL DEPENDS ${bundle}/tests.txt)
endif()
