# Link-time optimisation of release builds, which keeps the shipped exe small. The source build on
# Windows (the windows preset) goes without: MSYS2's GCC, newer than the cross-build's, has crashed
# linking -Os -flto objects (msys2/MINGW-packages#11726).
option(QV_LTO "Optimise release builds at link time" ON)

# Options shared by every target of the project.
function(qv_set_common_options target)
    target_compile_options(${target} INTERFACE
        -Wall -Wextra -Wpedantic
        # Sources are UTF-8; the program's narrow texts are Shift-JIS bytes.
        -finput-charset=UTF-8 -fexec-charset=CP932)
    if(QV_WARNINGS_AS_ERRORS)
        target_compile_options(${target} INTERFACE -Werror)
    endif()
    if(QV_SANITIZE)
        target_compile_options(${target} INTERFACE
            -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} INTERFACE -fsanitize=address,undefined)
    endif()
    if(WIN32)
        target_compile_definitions(${target} INTERFACE
            UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
        # One self-contained exe: no MinGW runtime DLLs beside it.
        target_link_options(${target} INTERFACE -static -static-libgcc -static-libstdc++)
        # Release builds keep only the code that is used, and no symbols.
        target_compile_options(${target} INTERFACE
            $<$<CONFIG:MinSizeRel,Release>:-ffunction-sections -fdata-sections>)
        target_link_options(${target} INTERFACE
            $<$<CONFIG:MinSizeRel,Release>:-Wl,--gc-sections -s>)
        # The PE linker keeps every function that has unwind data, so only link-time optimisation
        # drops what a program never calls. Release objects carry both their optimisation data and
        # ordinary code: a target whose QV_LINK_TIME_OPTIMISATION property is on links the first,
        # every other target (the test programs) the second.
        if(QV_LTO)
            target_compile_options(${target} INTERFACE
                $<$<CONFIG:MinSizeRel,Release>:-flto -ffat-lto-objects>)
            target_link_options(${target} INTERFACE
                $<$<CONFIG:MinSizeRel,Release>:$<IF:$<BOOL:$<TARGET_PROPERTY:QV_LINK_TIME_OPTIMISATION>>,-flto,-fno-lto>>)
            # In one partition: split in two, the exe's objects have crashed the cross-build's
            # GCC 12 (an internal compiler error in binds_to_current_def_p) after a small change.
            target_link_options(${target} INTERFACE
                $<$<CONFIG:MinSizeRel,Release>:$<$<BOOL:$<TARGET_PROPERTY:QV_LINK_TIME_OPTIMISATION>>:-flto-partition=one>>)
        endif()
    endif()
endfunction()
