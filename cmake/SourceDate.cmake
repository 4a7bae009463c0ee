# qv_link_at_source_date(TARGET) has TARGET's link take the PE header's time stamp from the source's
# date, not the link's (why: release/README.md, "Anyone can rebuild the release byte for byte"):
# SOURCE_DATE_EPOCH when the caller gives one, else the time of the last commit, else a fixed date
# (see WriteSourceDate.cmake), which the linker honours through SOURCE_DATE_EPOCH.
#
# The date is worked out at every build, not once at configure time, and written to a stamp that
# changes only with it; the target is linked again when it changes, so an incremental build after
# a new commit gives the exe a clean build would.
# The stamp's path is cached so that what else carries the date (the release's guide page) finds it.
set(QV_SOURCE_DATE_STAMP ${CMAKE_BINARY_DIR}/source-date-epoch CACHE INTERNAL
    "The file that holds the build's source date")
add_custom_target(qv_source_date
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${QV_SOURCE_DATE_STAMP}
        -P ${CMAKE_CURRENT_LIST_DIR}/WriteSourceDate.cmake
    BYPRODUCTS ${QV_SOURCE_DATE_STAMP}
    VERBATIM)

function(qv_link_at_source_date target)
    add_dependencies(${target} qv_source_date)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${QV_SOURCE_DATE_STAMP})
    set_property(TARGET ${target} PROPERTY CXX_LINKER_LAUNCHER
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/link-at-source-date ${QV_SOURCE_DATE_STAMP})
endfunction()
