# qv_heading_id(TEXT OUT): the id that GitHub gives a Markdown heading whose text is TEXT, so that a
# "#…" link written for GitHub's view of the guide lands on the same heading of the release's page:
# the text lower-cased, every character but letters, digits, "_", "-" and the space removed, each
# space then turned into "-". Japanese letters stay as they are. The characters removed beyond
# ASCII are the punctuation and symbols Japanese text is written with; the lower-casing is ASCII's
# (the guide's headings have no other letters with a case).
#
# qv_heading_ids(HTML_VARIABLE): gives every heading (<h1> to <h6>, one a line, as cmark-gfm
# writes them) of the HTML in HTML_VARIABLE its id; a text met again gets "-1", "-2" and so on,
# as on GitHub.

function(qv_heading_id text out)
    # The heading's text as a reader sees it: no tags, the entities cmark-gfm writes decoded.
    string(REGEX REPLACE "<[^>]*>" "" text "${text}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    string(TOLOWER "${text}" text)
    # ASCII's punctuation but "-" and "_".
    foreach(code RANGE 33 126)
        if(code EQUAL 45 OR code EQUAL 95 OR (code GREATER_EQUAL 48 AND code LESS_EQUAL 57) OR
           (code GREATER_EQUAL 97 AND code LESS_EQUAL 122) OR (code GREATER_EQUAL 65 AND
           code LESS_EQUAL 90))
            continue()
        endif()
        string(ASCII ${code} character)
        string(REPLACE "${character}" "" text "${text}")
    endforeach()
    # Japanese punctuation and symbols, the ideographic space among them.
    foreach(character
            "　" "、" "。" "，" "．" "・" "：" "；" "？" "！" "「" "」" "『" "』" "（" "）" "［" "］"
            "｛" "｝" "【" "】" "〈" "〉" "《" "》" "〔" "〕" "“" "”" "‘" "’" "…" "‥" "～" "〜"
            "→" "←" "↑" "↓" "※" "＆" "＠" "＃" "％" "＊" "＋" "＝" "／" "＼" "｜" "＜" "＞")
        string(REPLACE "${character}" "" text "${text}")
    endforeach()
    string(REPLACE " " "-" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(qv_heading_ids html_variable)
    set(rest "${${html_variable}}")
    set(done "")
    set(seen "")
    while(rest MATCHES "<h([1-6])>([^\n]*)</h[1-6]>")
        set(heading "${CMAKE_MATCH_0}")
        set(level "${CMAKE_MATCH_1}")
        qv_heading_id("${CMAKE_MATCH_2}" id)
        # An id met before gets the first free "-N".
        set(unique "${id}")
        set(count 0)
        while("${unique}" IN_LIST seen)
            math(EXPR count "${count} + 1")
            set(unique "${id}-${count}")
        endwhile()
        list(APPEND seen "${unique}")
        string(FIND "${rest}" "${heading}" at)
        string(SUBSTRING "${rest}" 0 ${at} before)
        string(LENGTH "${heading}" length)
        math(EXPR after "${at} + ${length}")
        string(SUBSTRING "${rest}" ${after} -1 rest)
        string(REPLACE "<h${level}>" "<h${level} id=\"${unique}\">" heading "${heading}")
        string(APPEND done "${before}${heading}")
    endwhile()
    set(${html_variable} "${done}${rest}" PARENT_SCOPE)
endfunction()
