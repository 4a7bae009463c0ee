# cmake -DRELEASE_DIR=... -P HeadingIdsTest.cmake
#
# The release page's heading ids are GitHub's: the guide's "#…" links, written for GitHub's view,
# must land on the same headings in guide-ja.html. Fails naming every case that came out otherwise.
cmake_minimum_required(VERSION 3.25)
include(${RELEASE_DIR}/HeadingIds.cmake)

set(failures "")

# One heading's text (as cmark-gfm writes it) and the id GitHub gives it.
function(expect_id text expected)
    qv_heading_id("${text}" id)
    if(NOT id STREQUAL expected)
        set(failures "${failures}\n  \"${text}\" gave \"${id}\", not \"${expected}\"" PARENT_SCOPE)
    endif()
endfunction()

expect_id("動作環境" "動作環境")
expect_id("キーボードとスクリーン リーダーでの操作" "キーボードとスクリーン-リーダーでの操作")
expect_id("1. 時刻を選ぶ" "1-時刻を選ぶ")
expect_id("「Windows によって PC が保護されました」と表示されたとき"
          "windows-によって-pc-が保護されましたと表示されたとき")
expect_id("ボタンが「Now ShutDown!」のままになっている" "ボタンがnow-shutdownのままになっている")
expect_id("「I/O エラー (105)」が何度も表示される" "io-エラー-105が何度も表示される")
expect_id("「時刻を正しく指定してください.」と表示される" "時刻を正しく指定してくださいと表示される")
expect_id("サインアウトや再起動のあと、時刻セットが消えている"
          "サインアウトや再起動のあと時刻セットが消えている")
expect_id("著作権・利用条件" "著作権利用条件")
expect_id("Q. 設定時刻を過ぎてからスリープから復帰しました。どうなりますか？"
          "q-設定時刻を過ぎてからスリープから復帰しましたどうなりますか")
expect_id("ウィンドウの大きさ（DPI）と拡大率：【例】" "ウィンドウの大きさdpiと拡大率例")
# Tags and entities are read as the text they show; "_" and "-" stay, each space is a "-".
expect_id("<code>Quorvandel.exe</code> &amp; snake_case - dash" "quorvandelexe--snake_case---dash")

# Every level gets its id, a text met again the next free "-N", and nothing else changes.
string(CONCAT html "<h1>ガイド</h1>\n<p>よくある質問 <a href=\"#x\">x</a></p>\n<h2>よくある質問</h2>\n"
       "<h3>Q. 1 つ目</h3>\n<h2>よくある質問</h2>\n<h6>よくある質問</h6>\n<p>終わり; 以上</p>\n")
string(CONCAT expected "<h1 id=\"ガイド\">ガイド</h1>\n<p>よくある質問 <a href=\"#x\">x</a></p>\n"
             "<h2 id=\"よくある質問\">よくある質問</h2>\n<h3 id=\"q-1-つ目\">Q. 1 つ目</h3>\n"
             "<h2 id=\"よくある質問-1\">よくある質問</h2>\n<h6 id=\"よくある質問-2\">よくある質問</h6>\n"
             "<p>終わり; 以上</p>\n")
set(page "${html}")
qv_heading_ids(page)
if(NOT page STREQUAL expected)
    string(APPEND failures "\n  the page came out as:\n${page}")
endif()

if(failures)
    message(FATAL_ERROR "heading ids unlike GitHub's:${failures}")
endif()
