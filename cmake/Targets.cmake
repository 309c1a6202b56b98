# The standard library of Debian 12 calls a deprecated function of its own in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold -Wl,--as-needed -Wl,--gc-sections)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")

# A precompiled header embeds absolute paths, so checkouts that share one compiler cache include the same headers
# as plain text instead, which the cache can match across folders.
option(TANDIX_PRECOMPILED_HEADER "Compile the common headers once per build" ON)

# Compiles these headers once for the libraries and programs that follow in the calling folder.
function(tandix_precompile name)
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
    set(headers ${PROJECT_SOURCE_DIR}/src/platform/Precompiled.h ${ARGN})
    if(TANDIX_PRECOMPILED_HEADER)
        target_precompile_headers(${name} PRIVATE ${headers})
    endif()
    set(PRECOMPILED ${name} PARENT_SCOPE)
    set(PRECOMPILED_HEADERS ${headers} PARENT_SCOPE)
endfunction()

function(tandix_reuse_precompiled name)
    if(TANDIX_PRECOMPILED_HEADER)
        target_precompile_headers(${name} REUSE_FROM ${PRECOMPILED})
    else()
        foreach(header ${PRECOMPILED_HEADERS})
            string(REGEX REPLACE "^<(.*)>$" "\\1" header ${header})
            target_compile_options(${name} PRIVATE "SHELL:-include ${header}")
        endforeach()
    endif()
endfunction()
tandix_precompile(tandix_precompiled)

# A library of every source file below a folder, but for its main.cpp. They are object libraries because the game's
# subsystems call each other, and because the driver's commands and screens register themselves.
function(tandix_library name folder)
    cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${ARG_EXCLUDE}")
    endif()
    add_library(${name} OBJECT ${sources})
    tandix_reuse_precompiled(${name})
endfunction()

function(tandix_program name main)
    add_executable(${name} ${PROJECT_SOURCE_DIR}/${main})
    tandix_reuse_precompiled(${name})
    target_link_libraries(${name} PRIVATE ${ARGN} third_party_libraries)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
