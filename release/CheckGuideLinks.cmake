# cmake -DPAGE=... -P CheckGuideLinks.cmake
#
# Fails, naming each, unless every link within the page PAGE (an href "#…") lands on an id of the
# page, and the page has at least one such link. A browser takes the part after "#" with its
# percent escapes decoded, as cmark-gfm writes a link's non-ASCII letters, and looks for that id.

cmake_minimum_required(VERSION 3.25)
file(READ "${PAGE}" page)
string(REGEX MATCHALL " id=\"[^\"]*\"" ids "${page}")
list(TRANSFORM ids REPLACE "^ id=\"(.*)\"$" "\\1")
string(REGEX MATCHALL " href=\"#[^\"]*\"" links "${page}")
list(TRANSFORM links REPLACE "^ href=\"#(.*)\"$" "\\1")
if(NOT links)
    message(FATAL_ERROR "${PAGE} has no link within the page")
endif()

set(missing "")
foreach(link IN LISTS links)
    set(target "${link}")
    while(target MATCHES "%([0-9A-Fa-f][0-9A-Fa-f])")
        set(escape "${CMAKE_MATCH_0}")
        math(EXPR code "0x${CMAKE_MATCH_1}")
        string(ASCII ${code} byte)
        string(REPLACE "${escape}" "${byte}" target "${target}")
    endwhile()
    if(NOT target IN_LIST ids)
        list(APPEND missing "#${target}")
    endif()
endforeach()
if(missing)
    list(REMOVE_DUPLICATES missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "${PAGE}: links that land on no id of the page:\n  ${missing}")
endif()
list(LENGTH links count)
message(STATUS "${PAGE}: all ${count} links within the page land on an id")
