# Run as a build step (cmake -DROOT=<source dir> -P CheckLayers.cmake): game code and the tools reach
# SDL, GL, Bullet, SQLite and the HTTP client only through src/engine, so an #include of a backend header
# anywhere outside src/engine stops the build and names the line.
set(game_dirs src/ads src/app src/levelcheck src/menus src/mission src/shark src/state src/world tools)
set(backend_include "^[ \t]*#[ \t]*include[ \t]*[<\"](SDL[^>\"]*|GL/[^>\"]*|epoxy/[^>\"]*|bt[A-Z][^>\"]*|bullet/[^>\"]*|BulletCollision/[^>\"]*|BulletDynamics/[^>\"]*|LinearMath/[^>\"]*|sqlite3[^>\"]*|httplib[^>\"]*)[>\"]")

set(faults "")
foreach(dir IN LISTS game_dirs)
  file(GLOB_RECURSE files ${ROOT}/${dir}/*.cpp ${ROOT}/${dir}/*.h)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "${backend_include}")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH rel ${ROOT} ${file})
      string(STRIP "${line}" line)
      list(APPEND faults "${rel}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Game code includes a backend header; go through the src/engine interface instead:\n  ${text}")
endif()
