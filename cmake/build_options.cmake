# SPDX-FileCopyrightText: 2026 The Sorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Options every target of ours is built with, the program's and the benchmark's alike; linked
# PRIVATE so nothing leaks to consumers. C++-only warnings apply to C++ sources alone, so the
# benchmark's C programs take the same target.
add_library(sorvane_build_options INTERFACE)
# Warnings are errors where the compiler and Qt are the ones the project is tested with: in CI
# (CI set in the environment) and in every build but the release one. A warning that a newer
# compiler finds in a Qt macro must not stop a user's `make run`; -DCMAKE_COMPILE_WARNING_AS_ERROR
# decides otherwise.
if(NOT DEFINED CMAKE_COMPILE_WARNING_AS_ERROR)
    if(DEFINED ENV{CI} OR NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
    else()
        set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
    endif()
endif()
target_compile_features(sorvane_build_options INTERFACE cxx_std_20)
target_compile_options(sorvane_build_options INTERFACE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual>)
# Hardened as Debian builds its packages: PIE, full RELRO with immediate binding, stack
# protector and clash protection, control-flow protection, fortified libc calls.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
target_compile_options(sorvane_build_options INTERFACE
    -fstack-protector-strong -fstack-clash-protection -fcf-protection
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
target_link_options(sorvane_build_options INTERFACE -Wl,-z,relro -Wl,-z,now -Wl,--as-needed)
if(SORVANE_SANITIZE)
    target_compile_options(sorvane_build_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(sorvane_build_options INTERFACE -fsanitize=address,undefined)
endif()
