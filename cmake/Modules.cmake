file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty_main.cpp CONTENT "int main() {}\n")
add_library(empty_main OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty_main.cpp)

# orvel_module(<folder> USES <modules...> LIBRARIES <system libraries...>)
#
# Makes the library orvel_<folder> of everything in src/<folder>. A module may call only the modules
# it USES, and theirs: the target `layering` links each one on its own, and fails when it needs more.
add_custom_target(layering)
function(orvel_module name)
  cmake_parse_arguments(module "" "" "USES;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(TRANSFORM module_USES PREPEND orvel_)
  if(NOT sources)
    add_library(orvel_${name} INTERFACE)
    target_link_libraries(orvel_${name} INTERFACE ${module_USES})
    return()
  endif()

  add_library(orvel_${name} STATIC ${sources})
  target_include_directories(orvel_${name} PUBLIC src)
  target_link_libraries(orvel_${name} PUBLIC ${module_USES} PRIVATE ${module_LIBRARIES})

  add_executable(layering_${name} EXCLUDE_FROM_ALL $<TARGET_OBJECTS:orvel_${name}>)
  set_target_properties(layering_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/layering)
  target_link_libraries(layering_${name} PRIVATE empty_main orvel_${name})
  add_dependencies(layering layering_${name})
endfunction()
