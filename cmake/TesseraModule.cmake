# One library per source folder. Sources are found by glob so that adding a file
# never needs an edit here; CONFIGURE_DEPENDS re-globs on every build.
#
#   tessera_module(NAME DIR [DEPS ...])
#   tessera_test_suite(NAME DIR [DEPS ...])   -> executable NAME, discovered by CTest

# The .cpp files below each folder given.
function(tessera_sources out)
  set(globs ${ARGN})
  list(TRANSFORM globs APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${globs})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(tessera_module name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_LIBS;EXTRA_DIRS" ${ARGN})
  tessera_sources(sources ${dir} ${ARG_EXTRA_DIRS})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_PUBLIC_LIBS} PRIVATE tessera_warnings)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
  endif()
endfunction()

function(tessera_test_suite name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA_DIRS" ${ARGN})
  tessera_sources(sources ${dir} ${ARG_EXTRA_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tessera_test_main tessera_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "TESSERA_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
