# Fuzz targets of the parsers, built with clang's libFuzzer in a build of their own
# (build/fuzz) with the address and undefined-behaviour sanitizers. The suite runs each
# target a few seconds over its seed corpus; without a clang that has libFuzzer they are
# left out.
#
# vemora_fuzzer(name SOURCES src... LIBS lib... CORPUS folder)

option(VEMORA_FUZZ "this build is the clang build of the fuzz targets" OFF)
set(VEMORA_FUZZ_SECONDS 5 CACHE STRING "how long the suite runs each fuzz target")

if(VEMORA_FUZZ)
  # Every library the targets link is instrumented; the targets bring libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(vemora_fuzzers)
elseif(NOT DEFINED VEMORA_FUZZ_CLANG)
  # A clang whose libFuzzer links a target: then the fuzz build is part of this one.
  set(VEMORA_FUZZ_CLANG "")
  find_program(_clangxx NAMES clang++ clang++-14)
  find_program(_clang NAMES clang clang-14)
  if(_clangxx AND _clang)
    set(_probe ${CMAKE_BINARY_DIR}/fuzz-probe)
    file(MAKE_DIRECTORY ${_probe})
    file(WRITE ${_probe}/probe.cpp
         "#include <cstddef>\n#include <cstdint>\nextern \"C\" int LLVMFuzzerTestOneInput("
         "const uint8_t*, size_t) { return 0; }\n")
    execute_process(COMMAND ${_clangxx} -fsanitize=fuzzer,address,undefined probe.cpp -o probe
                    WORKING_DIRECTORY ${_probe} RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_QUIET)
    if(_rc EQUAL 0)
      set(VEMORA_FUZZ_CLANG "${_clang};${_clangxx}")
    endif()
  endif()
  set(VEMORA_FUZZ_CLANG "${VEMORA_FUZZ_CLANG}" CACHE INTERNAL "clang and clang++ for fuzzing")
  if(NOT VEMORA_FUZZ_CLANG)
    message(STATUS "No clang with libFuzzer: the fuzz targets are left out")
  endif()
endif()

if(NOT VEMORA_FUZZ AND VEMORA_FUZZ_CLANG)
  include(ExternalProject)
  list(GET VEMORA_FUZZ_CLANG 0 _cc)
  list(GET VEMORA_FUZZ_CLANG 1 _cxx)
  set(VEMORA_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)
  ExternalProject_Add(vemora_fuzz_build
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${VEMORA_FUZZ_DIR}
    CMAKE_ARGS -DVEMORA_FUZZ=ON -DVEMORA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
               -DCMAKE_C_COMPILER=${_cc} -DCMAKE_CXX_COMPILER=${_cxx}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${VEMORA_FUZZ_DIR} --target vemora_fuzzers
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    EXCLUDE_FROM_ALL OFF)
endif()

function(vemora_fuzzer name)
  cmake_parse_arguments(F "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(VEMORA_FUZZ)
    add_executable(${name} ${F_SOURCES})
    target_link_libraries(${name} PRIVATE ${F_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(vemora_fuzzers ${name})
  elseif(VEMORA_FUZZ_CLANG)
    add_test(NAME fuzz.${name}
             COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/fuzz.sh ${VEMORA_FUZZ_DIR}/bin/${name}
                     ${CMAKE_CURRENT_SOURCE_DIR}/${F_CORPUS} ${VEMORA_FUZZ_SECONDS})
    set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 300)
  endif()
endfunction()
