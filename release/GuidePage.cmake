# cmake -DCMARK_GFM=... -DGUIDE=... -DTEMPLATE=... -DVERSION=... -DSOURCE_DATE_FILE=... -DOUTPUT=...
#       -P GuidePage.cmake
#
# Makes the guide's page for the release: the Markdown guide turned into HTML (with GitHub's
# tables), its headings given the ids GitHub gives them (so that the guide's "#…" links work in
# both), its screenshots embedded, in a page of its own, so that one file opens in the browser
# with a double click. The version history's date is the release's: the source date that
# SOURCE_DATE_FILE holds (seconds since 1970), in UTC, put where the guide says the page gives it.
# A date written in the guide would change with the very commit that writes it. Fails when the
# guide does not name the version it ships with, or has no place for the date.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/HeadingIds.cmake)

# Where the Markdown's version history leaves the date to the page.
set(date_place "（配布版の guide-ja.html に記載）")

file(READ "${GUIDE}" guide)
if(NOT guide MATCHES "バージョン ${VERSION}")
    message(FATAL_ERROR "${GUIDE} does not name the version it ships with, バージョン ${VERSION}")
endif()

execute_process(
    COMMAND "${CMARK_GFM}" --extension table --to html "${GUIDE}"
    OUTPUT_VARIABLE GUIDE_BODY
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmark-gfm could not read ${GUIDE}")
endif()

qv_heading_ids(GUIDE_BODY)

# The release's date, as "2027年1月2日", as Japanese pages write a date.
file(READ "${SOURCE_DATE_FILE}" source_date)
string(STRIP "${source_date}" source_date)
set(ENV{SOURCE_DATE_EPOCH} "${source_date}")
string(TIMESTAMP year "%Y" UTC)
string(TIMESTAMP month "%m" UTC)
string(TIMESTAMP day "%d" UTC)
math(EXPR month "${month}")
math(EXPR day "${day}")
string(FIND "${GUIDE_BODY}" "${date_place}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${GUIDE} has no ${date_place} for the release's date")
endif()
string(REPLACE "${date_place}" "${year}年${month}月${day}日" GUIDE_BODY "${GUIDE_BODY}")

# Each picture the guide shows lies beside it; the page carries it as a data URL.
get_filename_component(docs "${GUIDE}" DIRECTORY)
string(REGEX MATCHALL "<img src=\"[^\"]+\\.png\"" images "${GUIDE_BODY}")
foreach(image IN LISTS images)
    string(REGEX REPLACE "^<img src=\"(.+)\"$" "\\1" name "${image}")
    execute_process(
        COMMAND base64 -w 0 "${docs}/${name}"
        OUTPUT_VARIABLE data
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${GUIDE} shows ${name}, which is not beside it")
    endif()
    string(REPLACE "${image}" "<img src=\"data:image/png;base64,${data}\"" GUIDE_BODY
                   "${GUIDE_BODY}")
endforeach()

configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
