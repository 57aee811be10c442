# One wrapper for every folder: the folder's *.cpp/*.h form one target.
#
#   vq_module(<name> [SHARED|STATIC|EXECUTABLE] [QT Core Gui ...] [DEPS targets...])
#   vq_test(<name> [QT ...] [DEPS targets...])      GoogleTest executable, one ctest per test
#   vq_bench(<name> [DEPS targets...])              Google Benchmark executable
#   vq_install(<target>)                            into the installed program folder (shared
#                                                   libraries are installed by vq_module)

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
  # Each test runs in its own process; the test main gives it a fresh HOME and XDG folders.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VQ_BIN_DIR=${VQ_BIN_DIR}" TIMEOUT 120)
endfunction()

function(vq_bench name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  _vq_sources(src)
  add_executable(${name} ${src})
  _vq_common(${name})
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${M_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()

# add_subdirectory for each listed folder that has a CMakeLists.txt
macro(vq_add_folders)
  foreach(_d ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_d}/CMakeLists.txt)
      add_subdirectory(${_d})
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
