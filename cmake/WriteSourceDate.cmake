# cmake -DSOURCE_DIR=... -DOUTPUT=... -P WriteSourceDate.cmake
#
# Writes the date, in seconds since 1970, that the build gives the exe: SOURCE_DATE_EPOCH when the
# caller sets it, else the committer's time of SOURCE_DIR's last commit, else (a tree with no git)
# 1980-01-01 00:00:00 UTC, the earliest time a zip entry can hold. OUTPUT is rewritten only when
# the date changes, so that what is linked after it is linked again only then.

set(fallback 315532800)
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(date "$ENV{SOURCE_DATE_EPOCH}")
    if(NOT date MATCHES "^[0-9]+$")
        message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${date}\", not a count of seconds")
    endif()
elseif(EXISTS "${SOURCE_DIR}/.git")
    execute_process(
        COMMAND git -C "${SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE date
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status
        ERROR_VARIABLE error)
    if(NOT status EQUAL 0 OR NOT date MATCHES "^[0-9]+$")
        message(WARNING "git could not give the last commit's time (${status}: ${error}); "
            "the build takes ${fallback}")
        set(date ${fallback})
    endif()
else()
    set(date ${fallback})
endif()

if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
endif()
if(NOT "${previous}" STREQUAL "${date}\n")
    file(WRITE "${OUTPUT}" "${date}\n")
endif()
