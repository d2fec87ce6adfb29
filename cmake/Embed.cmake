# orvel_embed(<target> <function> BASE <folder> FILES <files...>)
#
# Compresses the files into <target>. <function>, declared in shell/embedded_files.h, lists them by
# their paths below <folder>.
find_program(BROTLI brotli REQUIRED)
function(orvel_embed target function)
  cmake_parse_arguments(embed "" BASE FILES ${ARGN})
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded/${function})
  foreach(file ${embed_FILES})
    file(RELATIVE_PATH name ${embed_BASE} ${file})
    get_filename_component(parent ${folder}/${name} DIRECTORY)
    add_custom_command(OUTPUT ${folder}/${name}.br DEPENDS ${file} VERBATIM
      COMMAND ${CMAKE_COMMAND} -E make_directory ${parent}
      COMMAND ${BROTLI} --best --force --no-copy-stat --output=${folder}/${name}.br ${file})
    list(APPEND names ${name})
    list(APPEND compressed ${folder}/${name}.br)
  endforeach()

  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteEmbeddedTable.cmake)
  add_custom_command(OUTPUT ${folder}.cpp DEPENDS ${compressed} ${script} VERBATIM
    COMMAND ${CMAKE_COMMAND} -DFUNCTION=${function} -DFOLDER=${folder} "-DNAMES=${names}" -P ${script})
  target_sources(${target} PRIVATE ${folder}.cpp)
  set_source_files_properties(${folder}.cpp PROPERTIES COMPILE_OPTIONS -Wno-overlength-strings)
endfunction()
