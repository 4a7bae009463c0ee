# Link-time optimisation of release builds, which keeps the shipped exe small. The source build on
# Windows (the windows preset) goes without: MSYS2's GCC, newer than the cross-build's, has crashed
# linking -Os -flto objects (msys2/MINGW-packages#11726).
option(QV_LTO "Optimise release builds at link time" ON)

# GCC's -Os turns on -fdeclone-ctor-dtor, and from GCC 16 the objects it makes for Windows call a
# constructor variant that the static libstdc++ of MinGW-w64 lacks: no program links ("undefined
# reference to basic_string(basic_string&&)", msys2/MINGW-packages#31015). Every object of the tree
# goes without it, googletest's built from source too, which is why this is set for the directory
# (before any subdirectory is added) rather than in qv_set_common_options.
if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-declone-ctor-dtor>)
endif()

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
        # every other target (the test programs) the second. The link-time optimisation runs as one
        # partition: split into several, GCC 14's has crashed on the exe's cloned constructors, and
        # GCC 12's on the form's handling of a new resolution ("internal compiler error: in
        # binds_to_current_def_p", msys2/MINGW-packages#11726).
        if(QV_LTO)
            target_compile_options(${target} INTERFACE
                $<$<CONFIG:MinSizeRel,Release>:-flto -ffat-lto-objects>)
            target_link_options(${target} INTERFACE
                "$<$<CONFIG:MinSizeRel,Release>:$<IF:$<BOOL:$<TARGET_PROPERTY:QV_LINK_TIME_OPTIMISATION>>,-flto;-flto-partition=one,-fno-lto>>")
        endif()
    endif()
endfunction()
