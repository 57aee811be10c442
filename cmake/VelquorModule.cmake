# One wrapper for every folder: the folder's *.cpp/*.h form one target.
#
#   vq_module(<name> [SHARED|STATIC|EXECUTABLE] [QT Core Gui ...] [DEPS targets...])
#   vq_test(<name> [QT ...] [DEPS targets...])      GoogleTest executable, one ctest per test
#   vq_bench(<name> [DEPS targets...])              Google Benchmark executable
#   vq_install(<target>)                            into the installed program folder (shared
#                                                   libraries are installed by vq_module)
#   vq_fuzz(<name> [DEPS targets...])               libFuzzer target from <name>.cpp, seeds in corpus/<name>/
#
# With VQ_SANITIZE everything is built with ASan and UBSan (float-to-integer overflow included),
# and the first finding stops the process.

if(VQ_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VQ_SANITIZE needs clang (libFuzzer and float-cast-overflow)")
  endif()
  # fuzzer-no-link: the libraries carry the coverage the fuzz targets steer by.
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow,fuzzer-no-link -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

function(_vq_sources out)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

function(_vq_common target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wpedantic)
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
endfunction()

function(vq_module name)
  cmake_parse_arguments(M "SHARED;STATIC;EXECUTABLE" "" "QT;DEPS" ${ARGN})
  _vq_sources(src)
  if(NOT src)
    message(STATUS "${name}: no sources yet, target skipped")
    return()
  endif()
  if(M_EXECUTABLE)
    add_executable(${name} ${src})
  elseif(M_STATIC)
    add_library(${name} STATIC ${src})
  else()
    add_library(${name} SHARED ${src})
  endif()
  _vq_common(${name})
  foreach(q IN LISTS M_QT)
    target_link_libraries(${name} PUBLIC Qt6::${q})
  endforeach()
  if(M_DEPS)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  endif()
  if(NOT M_EXECUTABLE AND NOT M_STATIC)
    vq_install(${name})
  endif()
endfunction()

# Installs a program file or library into the program folder (the install prefix itself) and
# lists it for the update package, which is made from that folder.
function(vq_install name)
  install(TARGETS ${name} RUNTIME DESTINATION . LIBRARY DESTINATION .)
  set_property(GLOBAL APPEND PROPERTY VQ_INSTALLED_TARGETS ${name})
endfunction()

function(vq_test name)
  cmake_parse_arguments(M "" "" "QT;DEPS" ${ARGN})
  _vq_sources(src)
  if(NOT src)
    return()
  endif()
  add_executable(${name} ${src})
  _vq_common(${name})
  target_link_libraries(${name} PRIVATE vqtestsupport GTest::gtest GTest::gmock ${M_DEPS})
  foreach(q IN LISTS M_QT)
    target_link_libraries(${name} PRIVATE Qt6::${q})
  endforeach()
  target_compile_definitions(${name} PRIVATE VQ_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  include(GoogleTest)
  # Sanitized programs are listed when the tests run, under the test preset's sanitizer options.
  if(VQ_SANITIZE)
    set(_discovery PRE_TEST)
  else()
    set(_discovery POST_BUILD)
  endif()
  # Each test runs in its own process; the test main gives it a fresh HOME and XDG folders.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE ${_discovery}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "VQ_BIN_DIR=set:${VQ_BIN_DIR}"
    TIMEOUT 120)
endfunction()

function(vq_bench name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  _vq_sources(src)
  add_executable(${name} ${src})
  _vq_common(${name})
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${M_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# A libFuzzer target: <name>.cpp of the folder; `ctest -L fuzz` runs it for VQ_FUZZ_SECONDS on the
# seeds in corpus/<name>/, keeping what it finds in the build folder (the seeds stay as they are).
set(VQ_FUZZ_SECONDS 30 CACHE STRING "Run time of each fuzz target under ctest -L fuzz")
function(vq_fuzz name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  _vq_common(${name})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${M_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  set(_found ${CMAKE_BINARY_DIR}/fuzz/${name}.found)
  file(MAKE_DIRECTORY ${_found})
  add_test(NAME fuzz.${name}
    COMMAND $<TARGET_FILE:${name}> -max_total_time=${VQ_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=4096
            -artifact_prefix=${CMAKE_BINARY_DIR}/fuzz/${name}- ${_found} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# add_subdirectory for each listed folder. A folder without a CMakeLists.txt is a configure
# error unless it is in VQ_FOLDERS_NOT_BUILT_YET (paths from the source root).
macro(vq_add_folders)
  foreach(_d ${ARGN})
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${_d})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/CMakeLists.txt)
      add_subdirectory(${_d})
    elseif(NOT _rel IN_LIST VQ_FOLDERS_NOT_BUILT_YET)
      message(FATAL_ERROR "${_rel}/CMakeLists.txt is missing: the folder is listed as built")
    endif()
  endforeach()
endmacro()

# add_subdirectory for every child folder with a CMakeLists.txt, in name order
macro(vq_add_child_folders)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_d ${_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_d} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/CMakeLists.txt)
      add_subdirectory(${_d})
    endif()
  endforeach()
endmacro()
