# cmake -DCMARK_GFM=... -DGUIDE=... -DTEMPLATE=... -DVERSION=... -DOUTPUT=... -P GuidePage.cmake
#
# Makes the guide's page for the release: the Markdown guide turned into HTML (with GitHub's
# tables), its screenshots embedded, in a page of its own, so that one file opens in the browser
# with a double click. Fails when the guide does not name the version it ships with.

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
