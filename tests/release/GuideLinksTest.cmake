# cmake -DCMARK_GFM=... -DSOURCE_DIR=... -DBINARY_DIR=... -P GuideLinksTest.cmake
#
# The guide's page made as the release makes it, from the guide as it stands, then checked: every
# "#…" link of it lands on a heading's id. The page's date is a fixed one here; it moves no link.
cmake_minimum_required(VERSION 3.25)
file(WRITE "${BINARY_DIR}/source-date-epoch" "1798761600\n")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -DCMARK_GFM=${CMARK_GFM} -DGUIDE=${SOURCE_DIR}/docs/guide-ja.md
        -DTEMPLATE=${SOURCE_DIR}/release/guide-page.html.in -DVERSION=${VERSION}
        -DSOURCE_DATE_FILE=${BINARY_DIR}/source-date-epoch -DOUTPUT=${BINARY_DIR}/guide-ja.html
        -P ${SOURCE_DIR}/release/GuidePage.cmake
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the guide's page could not be made")
endif()
include(${SOURCE_DIR}/release/CheckGuideLinks.cmake)
