# One static library per source directory. Sources are globbed so that a new file needs no
# CMake edit.
#
# The libraries are layered: each one links every library listed before it, and nothing above
# it, so a call upwards (a lower layer including a higher one) is an undefined symbol. Every
# library also gets a link check (layercheck_<dir>) that links the whole archive against what is
# below it: the build fails on such a call even where no program uses the object holding it.
# A lower layer that needs something from above offers a hook that App fills.

set(VORN_WARNINGS -Wall -Wextra)

# Every directory that may hold sources, lowest layer first. A new directory is one line here;
# a directory without sources yet is skipped.
set(VORN_SOURCE_DIRS
  Engine
  Platform
  Vorn.Runtime
  Vorn.Ads
  Vorn.Ads.Max
  VornSDK
  VornFramework
  TileGamePlay
  GameServices
  GameData
  Views
  Features
  VornDebugger
  Cheat
  App)

# The libraries defined so far, lowest first.
set(VORN_LIBRARIES "")

# The stub entry point of the link checks.
set(VORN_LAYER_CHECK_MAIN ${CMAKE_BINARY_DIR}/layercheck_main.cpp)
file(WRITE ${VORN_LAYER_CHECK_MAIN} "int main() { return 0; }\n")

function(vorn_library dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/src/${dir}/*.c)
  # The executable's entry point is not part of its library.
  list(FILTER sources EXCLUDE REGEX "/src/App/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${dir} STATIC ${sources})
  target_include_directories(${dir} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${dir} PRIVATE ${VORN_WARNINGS})
  target_link_libraries(${dir} PUBLIC ${VORN_LIBRARIES} vorn_external)

  add_executable(layercheck_${dir} ${VORN_LAYER_CHECK_MAIN})
  target_link_libraries(layercheck_${dir} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dir}>")
  # Only the link matters: no debug info to write, nothing to run.
  target_link_options(layercheck_${dir} PRIVATE -Wl,--strip-debug)
  set_target_properties(layercheck_${dir} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layercheck)

  set(VORN_LIBRARIES ${VORN_LIBRARIES} ${dir} PARENT_SCOPE)
endfunction()

# An executable of the project linking the given libraries (each brings those below it).
function(vorn_link target)
  target_link_libraries(${target} PRIVATE ${ARGN} vorn_external)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${VORN_WARNINGS})
  add_dependencies(${target} vorn_assets)
endfunction()

# Like vorn_link, with the libraries whose headers the given files include, following their
# includes of files beside them or under the include roots given after INCLUDE_ROOTS: for test
# and benchmark programs, which may reach any layer.
function(vorn_link_included target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FILES;INCLUDE_ROOTS")
  set(libraries "")
  set(seen "")
  set(pending ${arg_FILES})
  while(pending)
    list(POP_FRONT pending file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${file})
    get_filename_component(here ${file} DIRECTORY)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" path "${line}")
      string(REGEX REPLACE "/.*$" "" top "${path}")
      if(top IN_LIST VORN_LIBRARIES)
        if(NOT top IN_LIST libraries)
          list(APPEND libraries ${top})
        endif()
        continue()
      endif()
      foreach(root IN ITEMS ${here} ${arg_INCLUDE_ROOTS})
        if(EXISTS ${root}/${path} AND NOT IS_DIRECTORY ${root}/${path})
          get_filename_component(found ${root}/${path} ABSOLUTE)
          list(APPEND pending ${found})
          break()
        endif()
      endforeach()
    endforeach()
  endwhile()
  vorn_link(${target} ${libraries})
endfunction()
