# One static library per source directory. Sources are globbed so that a new file needs no
# CMake edit. The game libraries call each other in both directions, so executables link
# them all as one rescanned group instead of declaring a dependency order.

set(VORN_WARNINGS -Wall -Wextra)

# Every directory that may hold sources, lowest layer first.
set(VORN_SOURCE_DIRS
  Engine Platform
  Vorn.Runtime Vorn.Ads Vorn.Ads.Max VornSDK GameServices
  VornFramework GameData TileGamePlay Views Features
  VornDebugger Cheat)

set(VORN_LIBRARIES "")

function(vorn_library dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/src/${dir}/*.c)
  if(NOT sources)
    return()
  endif()
  add_library(${dir} STATIC ${sources})
  target_include_directories(${dir} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${dir} PRIVATE ${VORN_WARNINGS})
  target_link_libraries(${dir} PUBLIC vorn_external)
  set(VORN_LIBRARIES ${VORN_LIBRARIES} ${dir} PARENT_SCOPE)
endfunction()

# Links every game library into an executable as one group.
function(vorn_link_all target)
  string(JOIN "," group ${VORN_LIBRARIES})
  target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${group}>" vorn_external)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${VORN_WARNINGS})
  add_dependencies(${target} vorn_assets)
endfunction()
